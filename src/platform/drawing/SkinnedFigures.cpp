/*
 * Draws a figure as a skinned mesh when its shape has a sculpted model: it samples a pose, turns
 * it into skin matrices and appends them with one instance to the draw list. The pose and matrix
 * buffers are members reused from figure to figure, so each call overwrites the last one's.
 */
#include "platform/drawing/SkinnedFigures.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/figures/FigureModels.h"
#include "platform/packages/Animator.h"
#include "platform/render/MeshRenderer.h"

namespace sb {
namespace {

// The sculpted form of each figure shape, by its files' name; none yet for people and dinosaurs.
const char* ModelNameOf(FigureShape shape) { return shape == FigureShape::Gorilla ? "gorilla" : nullptr; }

// Starts at the figure's own object and climbs, so the nearest Animator wins.
Animator* AnimatorOf(const GameObject& o) {
    for (const Transform* t = &o.transform(); t; t = t->Parent())
        if (auto* a = t->gameObject().GetComponent<Animator>()) return a;
    return nullptr;
}

}  // namespace

// Returns false before anything is appended, so the caller can draw the figure another way without
// undoing work.
bool SkinnedFigures::Append(render::DrawList& list, const FigureRenderer& figure) {
    const char* name = ModelNameOf(figure.figure());
    const figures::FigureModel* model = name ? figures::FigureModelFor(name) : nullptr;
    if (!model) return false;
    const animation::Skeleton& skeleton = model->animations->skeleton;
    if (Animator* animator = AnimatorOf(figure.gameObject())) {
        animator->PlayClipsOf(model->animations);
        animator->SamplePose(skeleton, pose_);
    } else if (const animation::AnimationClip* idle = model->animations->Find("Idle")) {
        // Sampled at the shared game time, so figures without an Animator idle in step.
        animation::SampleClip(*idle, skeleton, Time::time(), pose_);
    } else {
        return false;
    }
    animation::SkinMatrices(skeleton, pose_, world_, skin_);
    const RendererPlacement& placed = figure.placement();
    render::SkinnedInstance instance;
    instance.mesh = &model->mesh;
    // Must be taken before the bones are pushed: with 40 matrices already in the palette, this
    // figure's bones start at 40.
    instance.firstBone = static_cast<int>(list.bonePalette.size());
    instance.boneCount = static_cast<int>(skin_.size());
    for (const glm::mat4& bone : skin_) list.bonePalette.push_back(placed.model * bone);
    instance.coat = glm::vec3(figure.tint);
    instance.bare = glm::vec3(figure.bareTint);
    instance.surface = render::Surface::Fur;
    instance.bounds = placed.bounds;
    list.skinned.push_back(instance);
    return true;
}

}  // namespace sb
