// Draws the frame's skinned figures: into the sun's shadow map, then lit like the primitive
// figures (rim light, fur's sheen, shadows).  One draw per figure, its bones a uniform
// palette.  A mesh goes to the GPU the first time it is drawn and stays.
#pragma once

#include "platform/render/FrameCulling.h"
#include "platform/render/LitProgram.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SkinnedMesh.h"

#include <cstdint>
#include <unordered_map>

namespace sb::render {

class SkinnedPass {
public:
    SkinnedPass() = default;
    ~SkinnedPass();
    SkinnedPass(const SkinnedPass&) = delete;
    SkinnedPass& operator=(const SkinnedPass&) = delete;

    bool Create(std::string& error);
    // The shadow map must be the render target already (the primitives' casters drew into it).
    void DrawShadowCasters(const DrawList& list, const FrameCulling& culling, const glm::mat4& shadowViewProjection,
                           RenderStats& stats);
    void DrawLit(const DrawList& list, const FrameCulling& culling, const ShadowMap& map, const SceneView& view,
                 RenderStats& stats);

private:
    struct GpuMesh {
        GLuint vertexArray = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };
    const GpuMesh& Uploaded(const SkinnedMesh& mesh);
    // The instance's bones into the palette uniform; false when the list holds too few.
    static bool SetBones(GLint palette, const DrawList& list, const SkinnedInstance& figure);
    void DrawMesh(const SkinnedInstance& figure, RenderStats& stats);

    LitProgram lit_[2];  // [with shadows]
    GLint litBones_[2] = {-1, -1}, litCoat_[2] = {-1, -1}, litBare_[2] = {-1, -1};
    ShaderProgram depth_;
    GLint depthViewProjection_ = -1, depthBones_ = -1;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;  // by the mesh's serial
};

}  // namespace sb::render
