// The 3D part of a frame: the sun's depth pass into the shadow map, then the lit pass with
// Lambert and ambient light, filtered shadows and linear fog.  One instanced draw per mesh
// per pass.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/InstanceBatch.h"
#include "platform/render/MeshBuffers.h"
#include "platform/render/RenderStats.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShadowMap.h"

namespace sb::render {

struct SceneView {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::mat4 shadowViewProjection{1.0f};
    bool shadows = false;
    float shadowNormalOffset = 0;  // world metres, pushes lookups off the surface against acne
};

class ScenePass {
public:
    bool Create(std::string& error);

    void DrawShadowCasters(const MeshBuffers& meshes, const InstanceBatch& batch, const ShadowMap& map,
                           const glm::mat4& shadowViewProjection, RenderStats& stats) const;
    void DrawLit(const MeshBuffers& meshes, const InstanceBatch& batch, const ShadowMap& map,
                 const SceneView& view, const Lighting& lighting, RenderStats& stats) const;

private:
    struct LitUniforms {
        GLint viewProjection, sunTravel, sunColour, ambient, cameraPosition, fogColour, fogRange,
            shadowMatrix, shadowMap, shadowTexel, shadowsOn, normalOffset;
    };
    ShaderProgram lit_, depth_;
    LitUniforms litUniforms_{};
    GLint depthViewProjection_ = -1;
};

}  // namespace sb::render
