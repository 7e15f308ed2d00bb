/*
 * Vertex stages for skinned figures, in a lit and a depth-only form. Both paste in the same
 * attribute block and Skin() function, so a figure's shadow is cast by the same bent shape that is
 * lit.
 */
#include "platform/render/SkinnedShaders.h"

namespace sb::render::shaders {
namespace {

// Blends four bone matrices by weight; a slot with weight 0 adds nothing whatever its index. The
// array length must agree with kSkinPaletteSize, and the locations with the constants in
// SkinnedPass.cpp.
#define SB_SKINNING_GLSL                                                                  \
    "layout(location = 0) in vec3 aPosition;\n"                                           \
    "layout(location = 1) in vec3 aNormal;\n"                                             \
    "layout(location = 2) in vec4 aPaint;\n"                                              \
    "layout(location = 3) in vec4 aBones;\n"                                              \
    "layout(location = 4) in vec4 aWeights;\n"                                            \
    "uniform mat4 uBones[32];\n"                                                          \
    "mat4 Skin() {\n"                                                                     \
    "    return uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y\n" \
    "         + uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;\n" \
    "}\n"

// The shadow lookup point is pushed along the normal by uNormalOffset, then mapped from -1..1 to
// 0..1, so 0.5 becomes 0.75. There is no divide by w, which holds only for an orthographic shadow
// matrix.
constexpr const char* kLitBody = "precision highp float;\n" SB_SKINNING_GLSL R"(
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec3 uCoat;
uniform vec3 uBare;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
out vec3 vShadow;
#endif
flat out vec3 vColour;
out float vDepth;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vToCamera;
void main() {
    mat4 skin = Skin();
    vec4 world = skin * vec4(aPosition, 1.0);
    // The bones turn and scale evenly, so their upper 3x3 carries normals too.
    vec3 normal = normalize(mat3(skin) * aNormal);
    vec3 albedo = aPaint.rgb * mix(uCoat, uBare, aPaint.a);
    vColour = albedo * albedo;  // screen colour to linear light (gamma 2, near enough)
    vDepth = dot(world.xyz - uCameraPosition, uCameraForward);
#ifdef SHADOWS
    vec4 light = uShadowMatrix * vec4(world.xyz + normal * uNormalOffset, 1.0);
    vShadow = light.xyz * 0.5 + 0.5;
#endif
    vWorld = world.xyz;
    vNormal = normal;
    vToCamera = uCameraPosition - world.xyz;
    gl_Position = uViewProjection * world;
}
)";

}  // namespace

// The defines go after #version, which GLSL requires first, and must end in a newline because the
// body follows directly.
std::string SkinnedLitVertex(const std::string& defines) {
    return std::string("#version 330 core\n") + defines + kLitBody;
}

// Needs only positions, bones and weights; normals and paint play no part in depth.
const char* const kSkinnedDepthVertex = "#version 330 core\nprecision highp float;\n" SB_SKINNING_GLSL R"(
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * Skin() * vec4(aPosition, 1.0);
}
)";

#undef SB_SKINNING_GLSL

}  // namespace sb::render::shaders
