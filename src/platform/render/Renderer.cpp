// One frame: shadows, lit scene, overlay and UI, in that order.
#include "platform/render/Renderer.h"

#include "platform/render/CameraMatrices.h"

#include <string>

namespace sb::render {
namespace {

// Far enough off the surface to hide shadow acne, near enough that contact shadows stay.
constexpr float kNormalOffsetTexels = 1.5f;

}  // namespace

bool Renderer::Init(const std::string& fontPath) {
    if (ready_) return true;  // the GPU objects exist already; building them again would leak them
    error_.clear();
    std::string fontError;
    if (!font_.Load(fontPath)) fontError = font_.Error();
    if (!scene_.Create(error_) || !skinned_.Create(error_) || !ui_.Create(font_, error_)) return false;
    meshes_.Create();
    ready_ = true;
    if (!SetShadowQuality(shadowQuality_)) {
        ready_ = false;
        return false;
    }
    error_ = fontError;
    return true;
}

bool Renderer::SetShadowQuality(ShadowQuality quality) {
    shadowQuality_ = quality;
    if (!ready_ || quality == ShadowQuality::Off) return true;
    shadowSettings_.mapSize = quality == ShadowQuality::High ? 2048 : 768;
    if (shadowMap_.Create(shadowSettings_.mapSize, quality == ShadowQuality::High)) return true;
    error_ = "shadow map framebuffer of " + std::to_string(shadowSettings_.mapSize) + " texels is incomplete";
    shadowQuality_ = ShadowQuality::Off;
    return false;
}

void Renderer::Draw(const DrawList& list, glm::ivec2 viewport) {
    stats_ = {};
    if (!ready_ || viewport.x <= 0 || viewport.y <= 0) return;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);

    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(viewport.y);
    const FrameCulling culling(list.camera, list.lighting, aspect, shadowSettings_);

    SceneView view;
    view.viewProjection = ProjectionMatrix(list.camera, aspect) * ViewMatrix(list.camera);
    view.cameraPosition = list.camera.position;
    view.cameraForward = CameraForward(list.camera);
    if (list.lighting.shadows && shadowQuality_ != ShadowQuality::Off) {
        casters_.Build(list.meshes, culling, CullPass::Shadow);
        view.shadows = !casters_.Data().empty() || !list.skinned.empty();
    }
    if (view.shadows) {
        view.shadowViewProjection = culling.ShadowViewProjection();
        view.shadowsOnBuildings = shadowQuality_ == ShadowQuality::High;
        view.shadowNormalOffset = kNormalOffsetTexels * 2.0f * shadowSettings_.radius / shadowSettings_.mapSize;
        meshes_.UploadInstances(casters_.Data());
        const MeshDetail casterDetail = shadowQuality_ == ShadowQuality::High ? MeshDetail::Full : MeshDetail::Coarse;
        scene_.DrawShadowCasters(meshes_, casters_, shadowMap_, view.shadowViewProjection, casterDetail, stats_);
        skinned_.DrawShadowCasters(list, culling, view.shadowViewProjection, stats_);
    }

    batch_.Build(list.meshes, culling, CullPass::Lit);
    meshes_.UploadInstances(batch_.Data());

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, viewport.x, viewport.y);
    // A 3D scene shows its sky above the horizon and the horizon's colour wherever nothing
    // was drawn below it; a screen without one (a menu) keeps the sky's plain colour.
    const glm::vec3& sky = batch_.Data().empty() ? list.lighting.skyColour : list.lighting.horizonColour;
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    skinned_.DrawLit(list, culling, shadowMap_, view, stats_);
    scene_.DrawLit(meshes_, batch_, shadowMap_, view, list.lighting, stats_);

    uiBatch_.Build(list, viewport, font_);
    ui_.Draw(uiBatch_, viewport, stats_);
}

}  // namespace sb::render
