/*
 * Draws skinned figures in two stages that share the same steps: cull, load the figure's bones
 * into the palette uniform, then draw its mesh. Create must succeed before either stage, since it
 * builds the programs and looks up their uniform locations. Meshes reach the GPU lazily from
 * within the draw, and both stages share the cached buffers, so a figure drawn into the shadow map
 * first is not uploaded again when lit.
 */
#include "platform/render/SkinnedPass.h"

#include "platform/render/SceneShaders.h"
#include "platform/render/SkinnedShaders.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace sb::render {
namespace {

// These must match the layout locations in the skinned vertex shaders, because nothing looks the
// attributes up by name.
constexpr GLuint kPosition = 0, kNormal = 1, kPaint = 2, kBones = 3, kWeights = 4;

// With a vertex buffer bound, OpenGL reads the attribute pointer as a byte offset into that
// buffer, hence the cast.
const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

// Records into the bound vertex array and takes its data from the buffer bound to GL_ARRAY_BUFFER,
// so both must be bound first. Bytes are not normalised: bone 7 reaches the shader as 7.0, not
// 7/255.
void Attribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, GL_FALSE, sizeof(SkinnedVertex), ByteOffset(offset));
}

}  // namespace

// The GL context must still be current here.
SkinnedPass::~SkinnedPass() {
    for (auto& [serial, mesh] : meshes_) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
}

// Index 0 holds the plain lit program and index 1 the one with SHADOWS, the order DrawLit chooses
// by. The first failure stops the build, with the shader's name put before its message.
bool SkinnedPass::Create(std::string& error) {
    for (int shadows = 0; shadows < 2; ++shadows) {
        const std::string defines = shadows ? "#define FIGURE\n#define SHADOWS\n" : "#define FIGURE\n";
        if (!lit_[shadows].Build(shaders::SkinnedLitVertex(defines), shaders::LitFragment(defines), error)) {
            error = std::string("skinned figure") + (shadows ? " shadowed" : "") + " shader " + error;
            return false;
        }
        litBones_[shadows] = lit_[shadows].Uniform("uBones");
        litCoat_[shadows] = lit_[shadows].Uniform("uCoat");
        litBare_[shadows] = lit_[shadows].Uniform("uBare");
    }
    if (!depth_.Build(shaders::kSkinnedDepthVertex, shaders::kDepthFragment)) {
        error = "skinned shadow shader " + depth_.Error();
        return false;
    }
    depthViewProjection_ = depth_.Uniform("uViewProjection");
    depthBones_ = depth_.Uniform("uBones");
    return true;
}

// The serial alone decides whether a mesh is known, so vertices or indices changed after the first
// draw never reach the GPU.
const SkinnedPass::GpuMesh& SkinnedPass::Uploaded(const SkinnedMesh& data) {
    auto [found, fresh] = meshes_.try_emplace(data.serial);
    GpuMesh& mesh = found->second;
    if (!fresh) return mesh;
    glGenVertexArrays(1, &mesh.vertexArray);
    glBindVertexArray(mesh.vertexArray);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(SkinnedVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    Attribute(kPosition, 3, GL_FLOAT, offsetof(SkinnedVertex, position));
    Attribute(kNormal, 3, GL_FLOAT, offsetof(SkinnedVertex, normal));
    Attribute(kPaint, 4, GL_FLOAT, offsetof(SkinnedVertex, paint));
    Attribute(kBones, 4, GL_UNSIGNED_BYTE, offsetof(SkinnedVertex, bones));
    Attribute(kWeights, 4, GL_FLOAT, offsetof(SkinnedVertex, weights));
    glGenBuffers(1, &mesh.indices);
    // The vertex array remembers this index buffer, so it is bound while the array still is;
    // DrawMesh then needs to bind only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    glBindVertexArray(0);
    return mesh;
}

// Writes to the program in use, so Use must come first. The range check keeps the upload inside
// the list: firstBone 40 with boneCount 20 needs at least 60 matrices there.
bool SkinnedPass::SetBones(GLint palette, const DrawList& list, const SkinnedInstance& figure) {
    if (!figure.mesh || figure.firstBone < 0 || figure.boneCount <= 0 || figure.boneCount > kSkinPaletteSize ||
        static_cast<std::size_t>(figure.firstBone) + static_cast<std::size_t>(figure.boneCount) > list.bonePalette.size())
        return false;
    glUniformMatrix4fv(palette, figure.boneCount, GL_FALSE,
                       glm::value_ptr(list.bonePalette[static_cast<std::size_t>(figure.firstBone)]));
    return true;
}

void SkinnedPass::DrawMesh(const SkinnedInstance& figure, RenderStats& stats) {
    const GpuMesh& mesh = Uploaded(*figure.mesh);
    glBindVertexArray(mesh.vertexArray);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += mesh.indexCount / 3;
}

void SkinnedPass::DrawShadowCasters(const DrawList& list, const FrameCulling& culling,
                                    const glm::mat4& shadowViewProjection, RenderStats& stats) {
    if (list.skinned.empty()) return;
    BeginCasterState();
    depth_.Use();
    glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, glm::value_ptr(shadowViewProjection));
    // Tests against casting into view rather than being in view, as a figure off screen can still
    // throw a visible shadow. A figure with unusable bones is skipped before its mesh is touched.
    for (const SkinnedInstance& figure : list.skinned)
        if (culling.CastsIntoView(figure.bounds) && SetBones(depthBones_, list, figure)) DrawMesh(figure, stats);
    EndCasterState();
}

void SkinnedPass::DrawLit(const DrawList& list, const FrameCulling& culling, const ShadowMap& map,
                          const SceneView& view, RenderStats& stats) {
    if (list.skinned.empty()) return;
    BeginOpaqueState();
    // The program and its uniform locations must come from the same variant, since locations
    // belong to one program.
    const int variant = view.shadows ? 1 : 0;
    const LitProgram& lit = lit_[variant];
    lit.Use(map, view, list.lighting);
    for (const SkinnedInstance& figure : list.skinned) {
        if (!culling.InView(figure.bounds) || !SetBones(litBones_[variant], list, figure)) continue;
        lit.SetSheen(figure.surface == Surface::Fur ? 1.0f : 0.0f);
        glUniform3fv(litCoat_[variant], 1, glm::value_ptr(figure.coat));
        glUniform3fv(litBare_[variant], 1, glm::value_ptr(figure.bare));
        DrawMesh(figure, stats);
    }
    // Culling is left off and the winding counter-clockwise for whatever draws next.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

}  // namespace sb::render
