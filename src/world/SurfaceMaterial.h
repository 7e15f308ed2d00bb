// The physics material of a surface as impact effects see it: a named kind
// of stuff ("Brick", "CarGlass") that decides which dust, sparks or splash a
// hit raises.
#pragma once

#include <string>

namespace sb {

struct SurfaceMaterial {
    std::string name;
};

}  // namespace sb
