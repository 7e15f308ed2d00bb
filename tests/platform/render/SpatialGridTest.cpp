// The grid of drawn things: a cell it skips never holds a sphere the cell test would have
// kept, whatever came, went and moved; spheres it cannot place are never skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/render/SpatialGrid.h"

namespace sb::render {
namespace {

// The slots in cells whose sphere touches `probe`, sorted.
std::vector<int> NearProbe(const SpatialGrid& grid, const glm::vec4& probe) {
    std::vector<int> found;
    grid.ForEachInKeptCells(
        [&](const glm::vec4& cell) {
            return glm::distance(glm::vec3(cell), glm::vec3(probe)) <= cell.w + probe.w;
        },
        [&](int slot) { found.push_back(slot); });
    std::sort(found.begin(), found.end());
    return found;
}

bool Found(const std::vector<int>& found, int slot) { return std::count(found.begin(), found.end(), slot) == 1; }

TEST(SpatialGrid, ACellThatHoldsASphereReachesAsFarAsTheSphere) {
    SpatialGrid grid(16);
    const int small = grid.Add({3, 1, 3, 0.5f});
    const int tall = grid.Add({5, 40, 5, 1});       // same cell, high up
    const int wide = grid.Add({40, 0, 40, 30});     // reaches far past its cell
    EXPECT_TRUE(Found(NearProbe(grid, {3, 1, 3, 0.1f}), small));
    EXPECT_TRUE(Found(NearProbe(grid, {5, 40.5f, 5, 0.1f}), tall));
    EXPECT_TRUE(Found(NearProbe(grid, {15, 0, 15, 0.1f}), wide)) << "its edge lies in the next cell";
    EXPECT_TRUE(NearProbe(grid, {500, 0, 500, 1}).empty());
    EXPECT_EQ(grid.Count(), 3);
}

TEST(SpatialGrid, MovedSpheresAreFoundWhereTheyAreNowAndRemovedOnesNowhere) {
    SpatialGrid grid(16);
    const int walker = grid.Add({0, 0, 0, 1});
    const int other = grid.Add({2, 0, 2, 1});
    grid.Move(walker, {300, 0, -300, 1});
    EXPECT_FALSE(Found(NearProbe(grid, {0, 0, 0, 1}), walker));
    EXPECT_TRUE(Found(NearProbe(grid, {300, 0, -300, 1}), walker));
    EXPECT_TRUE(Found(NearProbe(grid, {0, 0, 0, 1}), other)) << "the one left behind keeps its place";
    grid.Remove(walker);
    EXPECT_TRUE(NearProbe(grid, {300, 0, -300, 1}).empty());
    EXPECT_EQ(grid.Count(), 1);
    const int again = grid.Add({300, 0, -300, 1});
    EXPECT_EQ(again, walker) << "a freed slot is taken again";
    EXPECT_EQ(NearProbe(grid, {300, 0, -300, 1}), std::vector<int>{again});
    grid.Remove(walker);
    grid.Remove(walker);  // twice, or a slot never given: nothing happens
    grid.Move(99, {0, 0, 0, 1});
    grid.Remove(-1);
    EXPECT_EQ(grid.Count(), 1);
}

TEST(SpatialGrid, SpheresThatCannotBePlacedAreNeverSkipped) {
    SpatialGrid grid(16);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int endless = grid.Add({0, 0, 0, inf});
    const int lost = grid.Add({nan, 0, 0, 1});
    const int beyond = grid.Add({1e30f, 0, 0, 1});
    const std::vector<int> found = NearProbe(grid, {-5000, 0, 5000, 1});
    EXPECT_TRUE(Found(found, endless));
    EXPECT_TRUE(Found(found, lost));
    EXPECT_TRUE(Found(found, beyond));
}

// A city of one sphere per cell, 96 cells on a side: a probe at one corner looks at the blocks
// and at the cells of the block it touches, not at the 9,216 cells, and still finds what is
// there, including a wide sphere filed in a far block that reaches the probe.
TEST(SpatialGrid, AViewLooksOnlyAtTheCellsOfTheBlocksItTouches) {
    SpatialGrid grid(16);
    for (int x = 0; x < 96; ++x)
        for (int z = 0; z < 96; ++z) grid.Add({x * 16.0f + 8, 5, z * 16.0f + 8, 3});
    const int wide = grid.Add({600, 0, 600, 900});
    int looked = 0;
    std::vector<int> found;
    const glm::vec4 probe{8, 5, 8, 1};
    grid.ForEachInKeptCells(
        [&](const glm::vec4& cell) {
            ++looked;
            return glm::distance(glm::vec3(cell), glm::vec3(probe)) <= cell.w + probe.w;
        },
        [&](int slot) { found.push_back(slot); });
    EXPECT_LT(looked, 400) << "blocks and the cells of the kept ones";
    EXPECT_TRUE(Found(found, 0)) << "the sphere at the probe";
    EXPECT_TRUE(Found(found, wide));
}

// Many spheres walking about: every one is always found from its own place.
TEST(SpatialGrid, ACrowdWalkingAcrossCellsIsAlwaysFoundWhereItStands) {
    SpatialGrid grid(8);
    std::vector<int> slots;
    std::vector<glm::vec4> at;
    for (int i = 0; i < 64; ++i) {
        at.push_back({static_cast<float>(i % 8) * 5, 0, static_cast<float>(i / 8) * 5, 0.4f});
        slots.push_back(grid.Add(at.back()));
    }
    for (int step = 0; step < 20; ++step) {
        for (size_t i = 0; i < slots.size(); ++i) {
            at[i] += glm::vec4(std::sin(static_cast<float>(i + step)) * 3, 0, 2.5f, 0);
            grid.Move(slots[i], at[i]);
        }
        if (step == 10) {
            for (size_t i = 0; i < slots.size(); i += 2) grid.Remove(slots[i]);
            for (size_t i = 0; i < slots.size(); i += 2) slots[i] = grid.Add(at[i]);
        }
        for (size_t i = 0; i < slots.size(); ++i)
            ASSERT_TRUE(Found(NearProbe(grid, {glm::vec3(at[i]), 0.01f}), slots[i])) << "step " << step << " sphere " << i;
    }
    EXPECT_EQ(grid.Count(), 64);
}

}  // namespace
}  // namespace sb::render
