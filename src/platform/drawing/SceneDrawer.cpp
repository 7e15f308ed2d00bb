#include "platform/drawing/SceneDrawer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/packages/Animator.h"
#include "platform/packages/ClipAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/Figure.h"
#include "platform/render/FrameCulling.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RendererIndex.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace sb {
namespace {

// The drawer does not know the window's shape, so it keeps what a very wide screen would see;
// the renderer then culls each instance against the real view.
constexpr float kWidestAspect = 2.5f;
// Beyond this many metres (per unit of figure scale) a figure is a few pixels tall and is
// drawn in its far form.
constexpr float kFarFigureDistance = 45;

render::Surface ToSurface(MeshSurface s, bool seeThrough) {
    switch (s) {
        case MeshSurface::Matte: return seeThrough ? render::Surface::SeeThrough : render::Surface::Matte;
        case MeshSurface::Figure: return render::Surface::Figure;
        case MeshSurface::Fur: return render::Surface::Fur;
        case MeshSurface::Facade: return seeThrough ? render::Surface::SeeThrough : render::Surface::Facade;
        case MeshSurface::Ground: return render::Surface::Ground;
        case MeshSurface::Translucent: return render::Surface::Translucent;
    }
    return render::Surface::Matte;
}

render::Effect ToEffect(ParticleEffect e) { return static_cast<render::Effect>(static_cast<int>(e)); }

// The animation state a figure shows: its controller's state, else the clip playing.
void FigureState(const GameObject& o, std::string& state, float& time) {
    for (const Transform* t = &o.transform(); t; t = t->Parent()) {
        if (auto* a = t->gameObject().GetComponent<Animator>()) {
            state = a->state;
            time = a->stateTime;
            return;
        }
        if (auto* c = t->gameObject().GetComponent<ClipAnimation>()) {
            state = c->clip;
            time = c->clipTime;
            return;
        }
    }
    state = "Idle";
    time = Time::time();
}

glm::vec4 ButtonTint(const GameObject& o, glm::vec4 colour) {
    const Button* b = o.GetComponent<Button>();
    if (!b) return colour;
    if (!b->interactable) return colour * glm::vec4(0.55f, 0.55f, 0.55f, 1);
    if (b->pressed) return colour * glm::vec4(0.75f, 0.75f, 0.75f, 1);
    if (b->hovered) return glm::min(colour * glm::vec4(1.2f, 1.2f, 1.2f, 1), glm::vec4(1));
    return colour;
}

// A gold frame around the button that has the keyboard's focus.
void AddFocusFrame(render::DrawList& list, const ScreenRect& r) {
    const glm::vec4 gold{1.0f, 0.8f, 0.2f, 1.0f};
    const float w = std::max(2.0f, 0.04f * std::min(r.Size().x, r.Size().y));
    list.ui.push_back(render::UiRect{{r.min.x - w, r.min.y - w}, {r.max.x + w, r.min.y}, gold});
    list.ui.push_back(render::UiRect{{r.min.x - w, r.max.y}, {r.max.x + w, r.max.y + w}, gold});
    list.ui.push_back(render::UiRect{{r.min.x - w, r.min.y}, {r.min.x, r.max.y}, gold});
    list.ui.push_back(render::UiRect{{r.max.x, r.min.y}, {r.max.x + w, r.max.y}, gold});
}

}  // namespace

void SceneDrawer::Build(render::DrawList& list, const Effects& effects, float dt) {
    list.Clear();
    AddCamera(list, effects);
    const render::FrameCulling culling(list.camera, list.lighting, kWidestAspect, render::ShadowFrustumSettings{});
    RendererIndex::Get().Gather(culling, meshes_, figures_);
    AddMeshes(list);
    AddFigures(list);
    ForgetEffectsOfAnEndedScene();
    for (const ParticleEmitter::Burst& burst : ParticleEmitter::Pending()) particles_.Emit(ToEffect(burst.effect), burst.at);
    ParticleEmitter::Pending().clear();
    particles_.Update(dt);
    particles_.AppendTo(list);
    // Drawn from the window's edges only, so it can be stronger there than a tint over everything.
    list.overlay.colour = {0.6f, 0.0f, 0.0f, 0.8f * glm::clamp(effects.bloodAmount, 0.0f, 1.0f)};
    AddInterface(list);
}

// Sparks and dust belong to the scene that threw them; the next one starts clear.
void SceneDrawer::ForgetEffectsOfAnEndedScene() {
    const std::string& running = SceneManager::GetActiveScene().name;
    if (running == scene_) return;
    scene_ = running;
    particles_.Clear();
    ParticleEmitter::Pending().clear();
}

void SceneDrawer::AddCamera(render::DrawList& list, const Effects& effects) {
    Camera* camera = Camera::main();
    if (!camera) return;
    list.camera.position = camera->transform().Position() + effects.cameraShake;
    list.camera.rotation = camera->transform().Rotation();
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(std::max(Screen::height(), 1));
    list.camera.fieldOfView = camera->VerticalFieldOfView(aspect);
    list.camera.nearPlane = camera->nearClipPlane;
    list.camera.farPlane = camera->farClipPlane;
}

// Only what culling kept is looked at: a mesh's colour and surface, its placement as filed.
void SceneDrawer::AddMeshes(render::DrawList& list) const {
    for (const MeshRenderer* m : meshes_) {
        const RendererPlacement& placed = m->placement();
        list.meshes.push_back(
            render::MeshInstance{MeshOf(m->mesh()), placed.model, m->color, ToSurface(m->surface, m->seeThrough), placed.bounds});
    }
}

// A figure is looked at (pose and level of detail) only when it or its shadow can be seen.
// Near, a sculpted figure is drawn skinned; far, every figure keeps its few blocks.
void SceneDrawer::AddFigures(render::DrawList& list) {
    std::string state;
    float time = 0;
    for (const FigureRenderer* f : figures_) {
        const RendererPlacement& placed = f->placement();
        const bool far = glm::distance(glm::vec3(placed.bounds), list.camera.position) > kFarFigureDistance * f->scale();
        if (!far && skinned_.Append(list, *f)) continue;
        FigureState(f->gameObject(), state, time);
        render::AppendFigure(list, FigureKindOf(f->figure()), placed.model, state, time, f->tint,
                             far ? render::FigureDetail::Far : render::FigureDetail::Full);
    }
}

void SceneDrawer::AddInterface(render::DrawList& list) {
    UiSystem::Get().CollectInDrawOrder(elements_);
    for (RectTransform* r : elements_) {
        const GameObject& o = r->gameObject();
        const ScreenRect rect = r->Rect();
        if (const Image* image = o.GetComponent<Image>(); image && image->isActiveAndEnabled() && image->color.a > 0) {
            float fill = image->fillAmount;
            if (const Material* m = o.GetComponent<Material>()) fill = m->GetFloat("_Progress");
            // An element turned about its z axis (counter-clockwise as the game sees it) turns on screen.
            const float turn = -glm::radians(o.transform().EulerAngles().z);
            list.ui.push_back(render::UiRect{rect.min, rect.max, ButtonTint(o, image->color), fill, turn, image->ring});
            if (const Button* b = o.GetComponent<Button>(); b && b->focused) AddFocusFrame(list, rect);
        }
        if (const Text* text = o.GetComponent<Text>(); text && text->isActiveAndEnabled() && !text->text.empty()) {
            // Drawn as fitted: scaled to the window, wrapped and shrunk to stay inside its rect.
            const TextFit::Fitted& fitted = text->Fit(rect);
            const float inset = (rect.Size().x - TextFit::Room(rect.Size()).x) * 0.5f;
            render::UiText t;
            t.min = {rect.min.x + inset, rect.min.y};
            t.max = {rect.max.x - inset, rect.max.y};
            t.text = fitted.text;
            t.size = fitted.size;
            t.colour = text->color;
            t.align = static_cast<render::UiText::Align>(static_cast<int>(text->alignment));
            list.ui.push_back(std::move(t));
        }
    }
}

}  // namespace sb
