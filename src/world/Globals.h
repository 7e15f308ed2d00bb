// Shared helpers of impact effects: which kind of surface a physics material
// is, so a hit on glass and a hit on a wall can look different.
#pragma once

#include <cstdint>

#include "world/SurfaceMaterial.h"

namespace sb {

class Globals {
public:
    enum class matID : std::int32_t {
        CONCRETE = 0,
        BRICK = 1,
        DIRT = 2,
        FLESH = 3,
        FOLIAGE = 4,
        GLASS = 5,
        METAL = 6,
        MUD = 7,
        PAPER = 8,
        PLASTER = 9,
        PLASTIC = 10,
        SAND = 11,
        STONE = 12,
        WATER = 13,
        WOOD = 14,
    };

    // Names match exactly (case and all); anything unknown, or no material at
    // all, counts as concrete.  A named material is logged by name.
    static matID GetMaterialID(const SurfaceMaterial* material);
    // `call Globals.GetMaterialID NAME` for the console (RegisterWorld).
    static void RegisterConsoleFunctions();

    Globals() = delete;
};

}  // namespace sb
