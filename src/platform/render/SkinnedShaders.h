// GLSL sources of the skinned figures: the vertex bent by up to four bones of the palette.
// The lit variant hands on what the lit shader's FIGURE fragment stage reads, so skinned and
// primitive figures are lit alike.
#pragma once

#include <string>

namespace sb::render::shaders {

std::string SkinnedLitVertex(const std::string& defines);
extern const char* const kSkinnedDepthVertex;

}  // namespace sb::render::shaders
