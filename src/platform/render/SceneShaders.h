// GLSL sources of the 3D pass.  The lit shader is one source compiled into variants by
// defines (SHADOWS, FIGURE, FACADE, FLAT_FACES), so a variant holds only the work its surfaces need: the
// software rasteriser we measure on runs both sides of every branch.  Shaders stay within
// what OpenGL ES 3.00 also accepts, so a mobile build only changes the version line.
#pragma once

#include <string>

namespace sb::render::shaders {

// The lit vertex or fragment stage with the given defines ("#define SHADOWS\n" and so on).
std::string LitVertex(const std::string& defines);
std::string LitFragment(const std::string& defines);

extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kTranslucentVertex;
extern const char* const kTranslucentFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace sb::render::shaders
