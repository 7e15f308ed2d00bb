/*
 * Builds a text strip in code and lets it time itself out. Show replaces the current strip with a
 * new object carrying a backdrop, a child text and this component; Update then counts the time
 * down, fades both parts together and destroys the object.
 */
#include "ads/VideoNotice.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace sb {
namespace {

constexpr int kNoticeLayer = 4;        // over modal screens and the fader, as the video was
constexpr float kFadeSeconds = 0.5f;   // at the end of its time
constexpr glm::vec2 kSize{620, 64};
constexpr float kBelowTheMiddle = 225;  // layout units: under the result panels, over the gorilla
constexpr float kBackdropAlpha = 0.8f;

}  // namespace

SB_REGISTER(VideoNotice)

void VideoNotice::Bind(TypeBuilder<VideoNotice>&) {}

void VideoNotice::Show(const std::string& text) {
    if (auto* showing = FindObjectOfType<VideoNotice>()) Destroy(&showing->gameObject());
    GameObject& strip = Engine::Get().CreateObject("VideoNotice");
    RectTransform& rect = strip.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, kBelowTheMiddle}, kSize);
    rect.layer = kNoticeLayer;
    Image& backdrop = strip.AddComponent<Image>();
    backdrop.color = {0.05f, 0.05f, 0.08f, kBackdropAlpha};
    backdrop.raycastTarget = false;
    GameObject& line = Engine::Get().CreateObject("VideoNoticeText", &strip.transform());
    line.AddComponent<RectTransform>().Stretch();
    Text& label = line.AddComponent<Text>();
    label.text = text;
    label.fontSize = 30;
    label.color = {1, 0.85f, 0.6f, 1};
    VideoNotice& notice = strip.AddComponent<VideoNotice>();
    // The text sits on a child object, so Update reaches it through this reference, while the
    // backdrop is found on the strip itself.
    notice.label_ = &label;
}

void VideoNotice::Update() {
    left_ -= Time::unscaledDeltaTime();
    if (left_ <= 0) {
        // Leaving here keeps a negative remaining time out of the fade below.
        Destroy(&gameObject());
        return;
    }
    // Capped at 1, so the strip holds full strength until the last half second. With 0.25 s left
    // the strength is 0.5, giving the backdrop alpha 0.4 and the text 0.5.
    const float strength = std::min(1.0f, left_ / kFadeSeconds);
    if (Image* backdrop = GetComponent<Image>()) backdrop->color.a = kBackdropAlpha * strength;
    if (Text* label = label_.Get()) label->color.a = strength;
}

}  // namespace sb
