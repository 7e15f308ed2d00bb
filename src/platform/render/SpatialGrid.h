// Where the bounding spheres of things that are drawn lie, filed in square cells on the
// ground, so a frame looks only at the cells its view can touch instead of at everything in
// the level.  A sphere is filed by its centre; each cell keeps a sphere around all it holds
// (it may grow looser as things come and go, never too tight), so a cell the view misses
// holds nothing the view could see.  Cells are grouped in square blocks with a sphere of their
// own, so a view looks at the blocks of a city and at the cells of the few blocks it touches,
// not at every cell.  Plain data: slots, spheres and cells, no game objects.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <unordered_map>
#include <vector>

namespace sb::render {

class SpatialGrid {
public:
    explicit SpatialGrid(float cellSize = 16);

    // Files a sphere; returns its slot, kept until Remove (then reused).
    int Add(const glm::vec4& sphere);
    void Move(int slot, const glm::vec4& sphere);
    void Remove(int slot);
    void Clear();

    const glm::vec4& Sphere(int slot) const { return entries_[static_cast<size_t>(slot)].sphere; }
    int Count() const { return count_; }

    // Calls visit(slot) for every sphere filed in a cell whose bounding sphere `keepsCell`
    // accepts (and that of its block).  The spheres themselves are not tested: the caller
    // does that.
    template <typename KeepsCell, typename Visit>
    void ForEachInKeptCells(KeepsCell&& keepsCell, Visit&& visit) const {
        for (const Block& block : blocks_) {
            if (block.members == 0 || !keepsCell(block.column.bounds)) continue;
            for (int c : block.cells) {
                const Cell& cell = cells_[static_cast<size_t>(c)];
                if (cell.members.empty() || !keepsCell(cell.column.bounds)) continue;
                for (int slot : cell.members) visit(slot);
            }
        }
    }

private:
    // A square on the ground and what stands on it: the centres' heights, the largest radius
    // and a sphere around them all.
    struct Column {
        bool empty = true;
        float yLow = 0, yHigh = 0, reach = 0;
        glm::vec4 bounds{0};
    };
    struct Cell {
        glm::ivec2 key{0};
        bool everywhere = false;  // holds spheres with no finite centre; never culled
        int block = -1;
        std::vector<int> members;
        Column column;
    };
    struct Block {
        int members = 0;
        std::vector<int> cells;
        Column column;
    };
    struct Entry {
        glm::vec4 sphere{0};
        int cell = -1;  // -1: a free slot
        int at = -1;    // place in the cell's members
    };

    glm::ivec2 KeyFor(const glm::vec4& sphere) const;
    int CellFor(glm::ivec2 key);
    int BlockFor(glm::ivec2 cellKey);
    void Join(int slot, int cell);
    void Leave(int slot);
    void Widen(Cell& cell, const glm::vec4& sphere);
    static void Widen(Column& column, glm::vec2 centre, float halfWidth, bool everywhere, const glm::vec4& sphere);

    float cellSize_;
    std::vector<Cell> cells_;
    std::unordered_map<std::uint64_t, int> cellByKey_;
    std::vector<Block> blocks_;
    std::unordered_map<std::uint64_t, int> blockByKey_;
    std::vector<Entry> entries_;
    std::vector<int> freeSlots_;
    int count_ = 0;
};

}  // namespace sb::render
