// Shadow, lit, sky and translucent passes over the batched mesh instances.
#include "platform/render/ScenePass.h"

#include "platform/render/CameraMatrices.h"
#include "platform/render/SceneShaders.h"
#include "platform/render/ShadowFrustum.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace sb::render {
namespace {

// Facades are boxes, so their light is always flat per face.
constexpr const char* kShadingDefines[] = {"", "#define FLAT_FACES\n", "#define FIGURE\n",
                                           "#define FACADE\n#define FLAT_FACES\n", "#define SEE_THROUGH\n"};
constexpr const char* kShadingNames[] = {"matte", "flat matte", "figure", "facade", "see-through"};
constexpr int kMatte = 0, kFlatMatte = 1, kFigure = 2, kFacade = 3, kSeeThrough = 4;

// The opaque surfaces in the order they are drawn: what usually stands nearest and covers
// most (the figures, then the buildings) first, the ground they stand on last, so hidden
// pixels fail the depth test before they are shaded.
constexpr Surface kNearestFirst[] = {Surface::Fur,   Surface::Figure,     Surface::Facade,
                                     Surface::Matte, Surface::SeeThrough, Surface::Ground};

// Which lit variant shades a surface of a mesh; -1 for the translucent ones, drawn on their own.
int ShadingOf(Surface surface, Mesh mesh) {
    const bool flatFaces = mesh == Mesh::Box || mesh == Mesh::Plane;
    switch (surface) {
        case Surface::Matte:
        case Surface::Ground: return flatFaces ? kFlatMatte : kMatte;
        case Surface::Figure:
        case Surface::Fur: return kFigure;
        case Surface::Facade: return kFacade;
        case Surface::SeeThrough: return kSeeThrough;
        case Surface::Translucent: return -1;
    }
    return -1;
}

// Normalised screen height the sky band reaches below the horizon (about 4 pixels at 720).
constexpr float kSkySeam = 0.01f;


void Draw(const MeshBuffers& meshes, Mesh mesh, InstanceRange range, RenderStats& stats,
          MeshDetail detail = MeshDetail::Full) {
    if (range.count == 0) return;
    stats.triangles += meshes.Draw(mesh, range, detail);
    ++stats.drawCalls;
}

}  // namespace

ScenePass::~ScenePass() {
    if (skyVertexArray_ != 0) glDeleteVertexArrays(1, &skyVertexArray_);
}

bool ScenePass::BuildLit(LitProgram& lit, int shading, bool shadows, std::string& error) {
    const std::string defines = std::string(shadows ? "#define SHADOWS\n" : "") + kShadingDefines[shading];
    if (lit.Build(shaders::LitVertex(defines), shaders::LitFragment(defines), error)) return true;
    error = std::string(kShadingNames[shading]) + (shadows ? " shadowed" : "") + " shader " + error;
    return false;
}

bool ScenePass::Create(std::string& error) {
    for (int shading = 0; shading < kShadingCount; ++shading)
        for (int shadows = 0; shadows < 2; ++shadows)
            if (!BuildLit(lit_[shading][shadows], shading, shadows == 1, error)) return false;
    if (!depth_.Build(shaders::kDepthVertex, shaders::kDepthFragment)) {
        error = "shadow shader " + depth_.Error();
        return false;
    }
    if (!translucent_.Build(shaders::kTranslucentVertex, shaders::kTranslucentFragment)) {
        error = "translucent shader " + translucent_.Error();
        return false;
    }
    if (!sky_.Build(shaders::kSkyVertex, shaders::kSkyFragment)) {
        error = "sky shader " + sky_.Error();
        return false;
    }
    depthViewProjection_ = depth_.Uniform("uViewProjection");
    translucentViewProjection_ = translucent_.Uniform("uViewProjection");
    translucentCamera_ = translucent_.Uniform("uCameraPosition");
    translucentForward_ = translucent_.Uniform("uCameraForward");
    translucentFogColour_ = translucent_.Uniform("uFogColour");
    translucentFogRange_ = translucent_.Uniform("uFogRange");
    skyInverse_ = sky_.Uniform("uInverseViewProjection");
    skyFloor_ = sky_.Uniform("uSkyFloor");
    skyZenith_ = sky_.Uniform("uZenith");
    skyHorizon_ = sky_.Uniform("uHorizon");
    skyTowardsSun_ = sky_.Uniform("uTowardsSun");
    skySunColour_ = sky_.Uniform("uSunColour");
    if (skyVertexArray_ == 0) glGenVertexArrays(1, &skyVertexArray_);
    return true;
}

void ScenePass::DrawShadowCasters(const MeshBuffers& meshes, const InstanceBatch& batch, const ShadowMap& map,
                                  const glm::mat4& shadowViewProjection, MeshDetail detail,
                                  RenderStats& stats) const {
    map.BeginRendering();
    BeginCasterState();
    depth_.Use();
    glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, glm::value_ptr(shadowViewProjection));
    for (int m = 0; m < kMeshCount; ++m) {
        const Mesh mesh = static_cast<Mesh>(m);
        Draw(meshes, mesh, batch.ShadowCasters(mesh), stats, detail);
    }
    EndCasterState();
}

void ScenePass::DrawLit(const MeshBuffers& meshes, const InstanceBatch& batch, const ShadowMap& map,
                        const SceneView& view, const Lighting& lighting, RenderStats& stats) const {
    BeginOpaqueState();
    const LitProgram* inUse = nullptr;
    for (const Surface surface : kNearestFirst) {
        for (int m = 0; m < kMeshCount; ++m) {
            const Mesh mesh = static_cast<Mesh>(m);
            const InstanceRange range = batch.Range(mesh, surface);
            const int shading = ShadingOf(surface, mesh);
            if (range.count == 0 || shading < 0) continue;
            const bool shadowed = view.shadows && ((surface != Surface::Facade && surface != Surface::SeeThrough) ||
                                                   view.shadowsOnBuildings);
            const LitProgram& lit = lit_[shading][shadowed ? 1 : 0];
            if (inUse != &lit) lit.Use(map, view, lighting);
            inUse = &lit;
            lit.SetSheen(surface == Surface::Fur ? 1.0f : 0.0f);
            Draw(meshes, mesh, range, stats);
        }
    }
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    // A screen without a 3D scene (a menu) keeps its plain background.
    if (!batch.Data().empty()) DrawSky(view, lighting, stats);
    DrawTranslucent(meshes, batch, view, lighting, stats);
}

void ScenePass::DrawSky(const SceneView& view, const Lighting& lighting, RenderStats& stats) const {
    const glm::mat4 inverse = glm::inverse(view.viewProjection);
    const float floor = LowestSkyOnScreen(inverse);
    if (floor >= 1.0f) return;  // looking down at the ground: no sky in view
    sky_.Use();
    glUniformMatrix4fv(skyInverse_, 1, GL_FALSE, glm::value_ptr(inverse));
    // A few pixels lower than exact, so rounding never leaves a seam under the horizon.
    glUniform1f(skyFloor_, std::max(floor - kSkySeam, -1.0f));
    glUniform3fv(skyZenith_, 1, glm::value_ptr(lighting.skyColour));
    glUniform3fv(skyHorizon_, 1, glm::value_ptr(lighting.horizonColour));
    glUniform3fv(skyTowardsSun_, 1, glm::value_ptr(-SunTravelDirection(lighting.sunDirection)));
    // The disc shows the sun's hue at full brightness, however strong its light is.
    const glm::vec3& sun = lighting.sunColour;
    const float strongest = std::max({sun.r, sun.g, sun.b, 1e-4f});
    glUniform3fv(skySunColour_, 1, glm::value_ptr(sun / strongest));
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVertexArray_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++stats.drawCalls;
    stats.triangles += 2;
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void ScenePass::DrawTranslucent(const MeshBuffers& meshes, const InstanceBatch& batch, const SceneView& view,
                                const Lighting& lighting, RenderStats& stats) const {
    bool any = false;
    for (int m = 0; m < kMeshCount && !any; ++m) any = batch.Range(static_cast<Mesh>(m), Surface::Translucent).count > 0;
    if (!any) return;
    // Seen through and seen from inside alike, and never hiding one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    translucent_.Use();
    glUniformMatrix4fv(translucentViewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(translucentCamera_, 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(translucentForward_, 1, glm::value_ptr(view.cameraForward));
    glUniform3fv(translucentFogColour_, 1, glm::value_ptr(lighting.fogColour));
    glUniform2fv(translucentFogRange_, 1, glm::value_ptr(FogRange(lighting)));
    for (int m = 0; m < kMeshCount; ++m) {
        const Mesh mesh = static_cast<Mesh>(m);
        Draw(meshes, mesh, batch.Range(mesh, Surface::Translucent), stats);
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace sb::render
