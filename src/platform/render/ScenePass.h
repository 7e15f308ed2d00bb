// The 3D part of a frame: the sun's depth pass into the shadow map, then the lit pass (one
// shader variant per kind of surface, with or without the shadow lookup), the sky behind it
// and the translucent effects over it.  One instanced draw per mesh and surface.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/InstanceBatch.h"
#include "platform/render/LitProgram.h"
#include "platform/render/MeshBuffers.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/ShadowMap.h"

namespace sb::render {

class ScenePass {
public:
    ScenePass() = default;
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    bool Create(std::string& error);

    // `detail`: a shadow only shows the outline, so round casters may come coarse.
    void DrawShadowCasters(const MeshBuffers& meshes, const InstanceBatch& batch, const ShadowMap& map,
                           const glm::mat4& shadowViewProjection, MeshDetail detail, RenderStats& stats) const;
    // The opaque surfaces, the sky where they left the screen empty, then translucent ones.
    void DrawLit(const MeshBuffers& meshes, const InstanceBatch& batch, const ShadowMap& map,
                 const SceneView& view, const Lighting& lighting, RenderStats& stats) const;

private:
    // Matte on round meshes; matte on flat-faced ones (boxes, planes); Figure and Fur (rim,
    // sheen); Facade; SeeThrough (dotted, for what hides the gorilla).
    static constexpr int kShadingCount = 5;
    bool BuildLit(LitProgram& lit, int shading, bool shadows, std::string& error);
    void DrawSky(const SceneView& view, const Lighting& lighting, RenderStats& stats) const;
    void DrawTranslucent(const MeshBuffers& meshes, const InstanceBatch& batch, const SceneView& view,
                         const Lighting& lighting, RenderStats& stats) const;

    LitProgram lit_[kShadingCount][2];  // [shading][with shadows]
    ShaderProgram depth_, translucent_, sky_;
    GLint depthViewProjection_ = -1;
    GLint translucentViewProjection_ = -1, translucentCamera_ = -1, translucentForward_ = -1, translucentFogColour_ = -1,
          translucentFogRange_ = -1;
    GLint skyInverse_ = -1, skyFloor_ = -1, skyZenith_ = -1, skyHorizon_ = -1, skyTowardsSun_ = -1, skySunColour_ = -1;
    GLuint skyVertexArray_ = 0;  // the sky's band has no vertex data, but core GL needs one bound
};

}  // namespace sb::render
