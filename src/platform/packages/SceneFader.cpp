/*
 * Drives the alpha of a cover image between opaque and clear. Start shows it at alpha_, initially
 * 1, and Update lowers it; FadeTo only sets fadingOut_ and the scene name, after which Update
 * raises the cover and loads the scene.
 */
#include "platform/packages/SceneFader.h"

#include <algorithm>

#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"

namespace sb {

void SceneFader::Bind(TypeBuilder<SceneFader>& t) {
    t.SB_FIELD(img).SB_FIELD(fadeTime).SB_OP(FadeTo);
}

SB_REGISTER(SceneFader)

void SceneFader::Start() { ShowCover(alpha_); }

void SceneFader::Update() {
    // A fadeTime of zero or less gives a full step, so the fade ends in one frame.
    const float step = fadeTime > 0 ? Time::unscaledDeltaTime() / fadeTime : 1.0f;
    if (fadingOut_) {
        ShowCover(std::min(alpha_ + step, 1.0f));
        if (alpha_ >= 1.0f) {
            fadingOut_ = false;
            SceneManager::LoadScene(nextScene_);
        }
        return;
    }
    if (alpha_ > 0) ShowCover(std::max(alpha_ - step, 0.0f));
}

void SceneFader::FadeTo(std::string scene) {
    if (fadingOut_) return;
    fadingOut_ = true;
    nextScene_ = std::move(scene);
}

void SceneFader::ShowCover(float alpha) {
    // Kept even without an image, so the scene change still goes through.
    alpha_ = alpha;
    if (Image* cover = img.Get()) {
        cover->color.a = alpha;
        // While fading out the cover swallows presses, so a second button cannot start another change.
        cover->raycastTarget = fadingOut_;
    }
}

}  // namespace sb
