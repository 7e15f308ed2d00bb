/*
 * Turns rises in the level's clock, the gorilla's power and the count of targets down into
 * short-lived floating texts. LateUpdate first ages the popups already showing through Move, then
 * has Read take a new snapshot and compares it with the last one it got; a rise goes to Pop. Pop
 * reuses an idle label from the pool or builds one, and Move carries it upwards, fades it and
 * frees it when its life is over.
 */
#include "gameplay/RewardPopups.h"

#include <algorithm>
#include <cmath>

#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasScale.h"
#include "platform/ui/Text.h"

namespace sb {

SB_REGISTER(RewardPopups)

namespace {

constexpr glm::vec2 kLabelSize{260, 44};
constexpr float kRewardSize = 30;
constexpr float kTargetSize = 44;
constexpr glm::vec4 kTimeColour{0.35f, 1, 0.4f, 1};
constexpr glm::vec4 kPowerColour{1, 0.4f, 0.35f, 1};
constexpr glm::vec4 kShadowColour{0, 0, 0, 0.7f};
constexpr glm::vec2 kShadowOffset{2, 2};  // layout units: a dark copy under it reads over sky and walls
constexpr glm::vec4 kTargetColour{1, 0.82f, 0.2f, 1};
constexpr glm::vec2 kTargetAt{640, 190};  // layout units: under the HUD's top row, above the gorilla
constexpr float kBelow = 40;              // layout units under the element a reward starts from
constexpr float kFadeShare = 0.35f;       // the last part of its life a popup fades in
constexpr float kLeast = 0.5f;            // smaller changes are the clock's own running, or rounding

Text& Line(GameObject& popup, const char* name, glm::vec2 offset) {
    GameObject& o = Engine::Get().CreateObject(name, &popup.transform());
    o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, offset, kLabelSize);
    Text& text = o.AddComponent<Text>();
    text.color = kShadowColour;
    return text;
}

}  // namespace

void RewardPopups::Bind(TypeBuilder<RewardPopups>& t) {
    t.SB_FIELD(clock).SB_FIELD(powerBar).SB_FIELD(rise).SB_FIELD(seconds).SB_FIELD(targetSeconds).SB_FIELD(lastShown);
}

// Needs both the level and the gorilla; without either it returns false and leaves `now`
// untouched.
bool RewardPopups::Read(Watched& now) const {
    const InGameUIManager* level = InGameUIManager::Instance();
    const PlayerManager* creature = PlayerManager::Instance();
    if (!level || !creature) return false;
    now = {level->TimeValue, creature->gorillaPower, level->TargetAchived};
    return true;
}

void RewardPopups::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    // Older popups age before new ones are made, so a new popup is not aged in the frame that
    // creates it.
    for (Popup& popup : pool_)
        if (popup.life > 0) Move(popup, dt);

    Watched now;
    if (!Read(now)) return;
    if (watching_) {
        // The clock runs down by the frame's time; anything above that was added.
        const float addedTime = now.time - (last_.time - Time::deltaTime());
        // With the clock at 60 and a 0.02 s frame, a 20 s reward leaves 79.98, and 79.98 - 59.98
        // gives "+20 s". Passing the threshold also means the rounded number is at least 1.
        if (addedTime > kLeast)
            Pop("+" + std::to_string(static_cast<int>(std::lround(addedTime))) + " s", UnderTheMiddleOf(clock.Get()),
                rise, seconds, kRewardSize, kTimeColour);
        // This is the net change over the frame: 5 gained while 2 are lost shows "+3", and a loss
        // shows nothing.
        const float addedPower = now.power - last_.power;
        if (addedPower > kLeast)
            Pop("+" + std::to_string(static_cast<int>(std::lround(addedPower))), UnderTheMiddleOf(powerBar.Get()), rise,
                seconds, kRewardSize, kPowerColour);
        if (now.targets > last_.targets) {
            // Not null here, since Read has just found it.
            const InGameUIManager* level = InGameUIManager::Instance();
            Pop("TARGET " + std::to_string(now.targets) + " / " + std::to_string(level->TargetsValue), kTargetAt, 0,
                targetSeconds, kTargetSize, kTargetColour);
        }
    }
    // Stored even when nothing popped, so gains under the threshold do not add up over frames. The
    // first snapshot only sets the baseline; otherwise the starting clock would show as a reward.
    last_ = now;
    watching_ = true;
}

// Where a reward starts: under the middle of what it was added to.
glm::vec2 RewardPopups::UnderTheMiddleOf(const RectTransform* element) const {
    const RectTransform* screen = GetComponent<RectTransform>();
    if (!element || !screen) return kTargetAt;
    const ScreenRect r = element->Rect();
    // Screen y grows downwards, so max.y is the element's lower edge.
    const glm::vec2 pixels{(r.min.x + r.max.x) * 0.5f - screen->Rect().min.x, r.max.y - screen->Rect().min.y};
    return CanvasScale::ToLayout(pixels) + glm::vec2(0, kBelow);
}

void RewardPopups::Pop(const std::string& text, glm::vec2 from, float climb, float life, float size, glm::vec4 colour) {
    auto free = std::find_if(pool_.begin(), pool_.end(), [](const Popup& p) { return p.life <= 0 || !p.label; });
    if (free == pool_.end()) {
        GameObject& o = Engine::Get().CreateObject("RewardPopup " + std::to_string(pool_.size()), &transform());
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = {0.5f, 0.5f};
        rect.sizeDelta = kLabelSize;
        Popup made;
        made.label = &o;
        made.shadow = &Line(o, "RewardPopup shadow", kShadowOffset);
        made.text = &Line(o, "RewardPopup text", {0, 0});
        pool_.push_back(made);
        // push_back may have moved the pool's storage, so the iterator is taken afresh.
        free = pool_.end() - 1;
    }
    Popup& popup = *free;
    popup.from = from;
    popup.rise = climb;
    popup.age = 0;
    popup.life = life;
    popup.label->SetActive(true);
    for (Text* line : {popup.shadow.Get(), popup.text.Get()}) {
        line->text = text;
        line->fontSize = size;
    }
    popup.text->color = colour;
    lastShown = text;
    // A zero step places the label and restores the strength a reused one lost while fading.
    Move(popup, 0);
}

void RewardPopups::Move(Popup& popup, float dt) const {
    GameObject* label = popup.label.Get();
    if (!label) return;
    popup.age += dt;
    if (popup.age >= popup.life) {
        popup.life = 0;
        label->SetActive(false);
        return;
    }
    const float t = popup.age / popup.life;
    label->GetComponent<RectTransform>()->anchoredPosition = popup.from - glm::vec2(0, popup.rise * t);
    // Full strength until 65% of the life has passed, then a straight fade: at t = 0.825 it is
    // 0.5, at 1 it is 0.
    const float strength = std::clamp((1 - t) / kFadeShare, 0.0f, 1.0f);
    if (Text* text = popup.text.Get()) text->color.a = strength;
    if (Text* shadow = popup.shadow.Get()) shadow->color.a = kShadowColour.a * strength;
}

}  // namespace sb
