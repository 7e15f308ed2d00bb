// Filing spheres into cells and keeping each cell's bounding sphere around what it holds.
#include "platform/render/SpatialGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sb::render {
namespace {

// Spheres further out than this many cells (thousands of kilometres) are not placed, so no
// cell number overflows.
constexpr float kFarthestCell = 1 << 20;
constexpr glm::ivec2 kEverywhere{std::numeric_limits<int>::max()};

std::uint64_t KeyOf(glm::ivec2 cell) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32) |
           static_cast<std::uint32_t>(cell.y);
}

}  // namespace

SpatialGrid::SpatialGrid(float cellSize) : cellSize_(cellSize > 0 ? cellSize : 16) {}

int SpatialGrid::Add(const glm::vec4& sphere) {
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    entries_[static_cast<size_t>(slot)].sphere = sphere;
    Join(slot, CellFor(KeyFor(sphere)));
    ++count_;
    return slot;
}

void SpatialGrid::Move(int slot, const glm::vec4& sphere) {
    if (slot < 0 || static_cast<size_t>(slot) >= entries_.size() || entries_[static_cast<size_t>(slot)].cell < 0)
        return;
    Entry& entry = entries_[static_cast<size_t>(slot)];
    entry.sphere = sphere;
    const glm::ivec2 key = KeyFor(sphere);
    if (key == cells_[static_cast<size_t>(entry.cell)].key) {  // most moves stay in their cell
        Widen(cells_[static_cast<size_t>(entry.cell)], sphere);
        return;
    }
    Leave(slot);
    Join(slot, CellFor(key));
}

void SpatialGrid::Remove(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= entries_.size() || entries_[static_cast<size_t>(slot)].cell < 0)
        return;
    Leave(slot);
    entries_[static_cast<size_t>(slot)].cell = -1;
    freeSlots_.push_back(slot);
    --count_;
}

void SpatialGrid::Clear() {
    cells_.clear();
    cellByKey_.clear();
    entries_.clear();
    freeSlots_.clear();
    count_ = 0;
}

// A sphere that cannot be placed (not finite, or beyond the farthest cell) goes to the one
// cell that is never culled.
glm::ivec2 SpatialGrid::KeyFor(const glm::vec4& sphere) const {
    const float x = std::floor(sphere.x / cellSize_), z = std::floor(sphere.z / cellSize_);
    const bool placeable = std::isfinite(sphere.y) && std::isfinite(sphere.w) && std::abs(x) < kFarthestCell &&
                           std::abs(z) < kFarthestCell;
    return placeable ? glm::ivec2(static_cast<int>(x), static_cast<int>(z)) : kEverywhere;
}

int SpatialGrid::CellFor(glm::ivec2 key) {
    const auto [it, added] = cellByKey_.try_emplace(KeyOf(key), static_cast<int>(cells_.size()));
    if (added) {
        Cell& cell = cells_.emplace_back();
        cell.key = key;
        cell.everywhere = key == kEverywhere;
    }
    return it->second;
}

void SpatialGrid::Join(int slot, int cellIndex) {
    Cell& cell = cells_[static_cast<size_t>(cellIndex)];
    Entry& entry = entries_[static_cast<size_t>(slot)];
    if (cell.members.empty()) {
        cell.yLow = cell.yHigh = entry.sphere.y;
        cell.reach = 0;
    }
    entry.cell = cellIndex;
    entry.at = static_cast<int>(cell.members.size());
    cell.members.push_back(slot);
    Widen(cell, entry.sphere);
}

void SpatialGrid::Leave(int slot) {
    Entry& entry = entries_[static_cast<size_t>(slot)];
    Cell& cell = cells_[static_cast<size_t>(entry.cell)];
    const int last = cell.members.back();
    cell.members[static_cast<size_t>(entry.at)] = last;
    entries_[static_cast<size_t>(last)].at = entry.at;
    cell.members.pop_back();
}

// The cell's sphere holds the column of the cell between its lowest and highest centre,
// grown by its largest radius.
void SpatialGrid::Widen(Cell& cell, const glm::vec4& sphere) {
    if (cell.everywhere) {
        cell.bounds = {0, 0, 0, std::numeric_limits<float>::infinity()};
        return;
    }
    cell.yLow = std::min(cell.yLow, sphere.y);
    cell.yHigh = std::max(cell.yHigh, sphere.y);
    cell.reach = std::max(cell.reach, sphere.w);
    const float half = cellSize_ * 0.5f;
    const float halfHeight = (cell.yHigh - cell.yLow) * 0.5f;
    const glm::vec2 centre = (glm::vec2(cell.key) + 0.5f) * cellSize_;
    cell.bounds = {centre.x, cell.yLow + halfHeight, centre.y,
                   std::sqrt(2 * half * half + halfHeight * halfHeight) + cell.reach};
}

}  // namespace sb::render
