// One variant of the lit shader with its uniforms found: built from a vertex and a fragment
// source, and made current with the frame's camera, light, fog and shadow.  The instanced
// meshes and the skinned figures share it, so both are lit alike.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShadowMap.h"

#include <string>

namespace sb::render {

class LitProgram {
public:
    // False with `error` holding the compiler's message.
    bool Build(const std::string& vertexSource, const std::string& fragmentSource, std::string& error);
    void Use(const ShadowMap& map, const SceneView& view, const Lighting& lighting) const;
    // Fur's sheen on (1) or off (0), for the variants that have one.
    void SetSheen(float sheen) const;
    GLint Uniform(const char* name) const { return program_.Uniform(name); }

private:
    ShaderProgram program_;
    GLint viewProjection_ = -1, sunTravel_ = -1, sunColour_ = -1, skyLight_ = -1, groundLight_ = -1,
          cameraPosition_ = -1, cameraForward_ = -1, fogColour_ = -1, fogRange_ = -1, rimColour_ = -1, sheen_ = -1,
          shadowMatrix_ = -1, shadowMap_ = -1, normalOffset_ = -1;
};

// fogEnd <= fogStart turns fog off instead of dividing by zero.
glm::vec2 FogRange(const Lighting& lighting);

// What every opaque lit draw expects of GL: depth tested and written, back faces culled.
void BeginOpaqueState();

}  // namespace sb::render
