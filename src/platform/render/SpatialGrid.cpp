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
// A block is this many cells along each side.
constexpr int kBlockCells = 8;

std::uint64_t KeyOf(glm::ivec2 cell) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32) |
           static_cast<std::uint32_t>(cell.y);
}

int FloorDiv(int cell) { return cell >= 0 ? cell / kBlockCells : -((-cell - 1) / kBlockCells) - 1; }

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
    blocks_.clear();
    blockByKey_.clear();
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
        const int block = BlockFor(key);
        Cell& cell = cells_.emplace_back();
        cell.key = key;
        cell.everywhere = key == kEverywhere;
        cell.block = block;
        blocks_[static_cast<size_t>(block)].cells.push_back(it->second);
    }
    return it->second;
}

// The cells that cannot be placed have a block of their own.
int SpatialGrid::BlockFor(glm::ivec2 cellKey) {
    const glm::ivec2 key = cellKey == kEverywhere ? kEverywhere : glm::ivec2(FloorDiv(cellKey.x), FloorDiv(cellKey.y));
    const auto [it, added] = blockByKey_.try_emplace(KeyOf(key), static_cast<int>(blocks_.size()));
    if (added) blocks_.emplace_back();
    return it->second;
}

void SpatialGrid::Join(int slot, int cellIndex) {
    Cell& cell = cells_[static_cast<size_t>(cellIndex)];
    Entry& entry = entries_[static_cast<size_t>(slot)];
    if (cell.members.empty()) cell.column.empty = true;  // what it held before is gone
    entry.cell = cellIndex;
    entry.at = static_cast<int>(cell.members.size());
    cell.members.push_back(slot);
    ++blocks_[static_cast<size_t>(cell.block)].members;
    Widen(cell, entry.sphere);
}

void SpatialGrid::Leave(int slot) {
    Entry& entry = entries_[static_cast<size_t>(slot)];
    Cell& cell = cells_[static_cast<size_t>(entry.cell)];
    const int last = cell.members.back();
    cell.members[static_cast<size_t>(entry.at)] = last;
    entries_[static_cast<size_t>(last)].at = entry.at;
    cell.members.pop_back();
    Block& block = blocks_[static_cast<size_t>(cell.block)];
    if (--block.members == 0) block.column.empty = true;
}

void SpatialGrid::Widen(Cell& cell, const glm::vec4& sphere) {
    const float blockSize = cellSize_ * static_cast<float>(kBlockCells);
    const glm::vec2 blockCorner = glm::vec2(FloorDiv(cell.key.x), FloorDiv(cell.key.y)) * blockSize;
    Widen(cell.column, (glm::vec2(cell.key) + 0.5f) * cellSize_, cellSize_ * 0.5f, cell.everywhere, sphere);
    Widen(blocks_[static_cast<size_t>(cell.block)].column, blockCorner + blockSize * 0.5f, blockSize * 0.5f,
          cell.everywhere, sphere);
}

// The column's sphere holds the square between its lowest and highest centre, grown by its
// largest radius.
void SpatialGrid::Widen(Column& column, glm::vec2 centre, float halfWidth, bool everywhere, const glm::vec4& sphere) {
    if (everywhere) {
        column.empty = false;
        column.bounds = {0, 0, 0, std::numeric_limits<float>::infinity()};
        return;
    }
    if (column.empty) {
        column.empty = false;
        column.yLow = column.yHigh = sphere.y;
        column.reach = 0;
    }
    column.yLow = std::min(column.yLow, sphere.y);
    column.yHigh = std::max(column.yHigh, sphere.y);
    column.reach = std::max(column.reach, sphere.w);
    const float halfHeight = (column.yHigh - column.yLow) * 0.5f;
    column.bounds = {centre.x, column.yLow + halfHeight, centre.y,
                     std::sqrt(2 * halfWidth * halfWidth + halfHeight * halfHeight) + column.reach};
}

}  // namespace sb::render
