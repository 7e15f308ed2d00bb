/*
 * Walks the screen's elements in draw order and returns one sentence for each layout problem
 * found. Elements that draw nothing are skipped; the others have their text fit and screen edges
 * checked in that one pass, which also gathers the buttons a pointer can reach. The gathered
 * buttons are then compared pair by pair, so overlaps come last in the list. Rects are in window
 * pixels throughout.
 */
#include "platform/ui/LayoutCheck.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace sb::LayoutCheck {
namespace {

constexpr float kTolerance = 0.5f;  // pixels of rounding allowed at every edge

// "Parent/Name", enough to tell the widgets of two panels apart.
std::string WidgetName(const GameObject& o) {
    const Transform* parent = o.transform().Parent();
    return parent ? parent->gameObject().name() + "/" + o.name() : o.name();
}

std::string Pixels(glm::vec2 v) {
    char out[48];
    std::snprintf(out, sizeof out, "%.0fx%.0f", v.x, v.y);
    return out;
}

std::string Height(float pixels) {
    char out[24];
    std::snprintf(out, sizeof out, "%.1f px", pixels);
    return out;
}

// An image with zero alpha or an empty text does not count as drawing, so an invisible press area
// is left out of every check, overlaps included.
bool Draws(const GameObject& o) {
    const Image* image = o.GetComponent<Image>();
    const Text* text = o.GetComponent<Text>();
    return (image && image->isActiveAndEnabled() && image->color.a > 0) ||
           (text && text->isActiveAndEnabled() && !text->text.empty());
}

bool OffScreen(const ScreenRect& r) {
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // An edge at -0.4 passes as rounding; one at -0.6 is reported.
    return r.min.x < -kTolerance || r.min.y < -kTolerance || r.max.x > screen.x + kTolerance ||
           r.max.y > screen.y + kTolerance;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    // The shared span must exceed the tolerance on both axes. Spans 0..100 and 99.6..200 share 0.4
    // pixels and count as merely touching; 0..100 and 99..200 share 1 and overlap if the other
    // axis does too. Rects that are apart give a negative span.
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kTolerance &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kTolerance;
}

// A button the pointer can reach: the element hit at its centre is the button or one of its children.
bool Pressable(const Button& button, const ScreenRect& r) {
    if (!button.isActiveAndEnabled() || !button.interactable) return false;
    // The hit is usually a label or picture inside the button, so the search climbs from it
    // through its parents. A button whose centre is covered by an unrelated element ends at the
    // root and is not pressable, which keeps buttons behind a dialog from being reported against
    // the dialog's own.
    for (GameObject* hit = UiSystem::Get().HitTest((r.min + r.max) * 0.5f); hit;) {
        if (hit == &button.gameObject()) return true;
        Transform* parent = hit->transform().Parent();
        hit = parent ? &parent->gameObject() : nullptr;
    }
    return false;
}

}  // namespace

std::vector<std::string> Problems() {
    std::vector<RectTransform*> elements;
    UiSystem::Get().CollectInDrawOrder(elements);
    std::vector<std::string> problems;
    std::vector<std::pair<const GameObject*, ScreenRect>> pressable;
    for (RectTransform* r : elements) {
        const GameObject& o = r->gameObject();
        if (!Draws(o)) continue;
        const ScreenRect rect = r->Rect();
        if (const Text* text = o.GetComponent<Text>(); text && text->isActiveAndEnabled() && !text->text.empty()) {
            // This is a reference to the fit the text keeps, valid for this rect until the text is
            // fitted again with other inputs.
            const TextFit::Fitted& fit = text->Fit(rect);
            if (fit.overflows)
                problems.push_back(WidgetName(o) + ": text \"" + text->text + "\" needs " + Pixels(fit.extent) +
                                   ", its rect has " + Pixels(TextFit::Room(rect.Size())));
            if (fit.size < TextFit::kMinPixels - kTolerance)
                problems.push_back(WidgetName(o) + ": text \"" + text->text + "\" is drawn " + Height(fit.size) +
                                   " high, under the readable " + Height(TextFit::kMinPixels));
        }
        if (OffScreen(rect))
            problems.push_back(WidgetName(o) + ": lies partly outside the " + Pixels({Screen::width(), Screen::height()}) +
                               " screen (" + Pixels(rect.min) + " to " + Pixels(rect.max) + ")");
        if (const Button* button = o.GetComponent<Button>(); button && Pressable(*button, rect))
            pressable.emplace_back(&o, rect);
    }
    // Starting j after i names each pair once and never compares a button with itself.
    for (std::size_t i = 0; i < pressable.size(); ++i)
        for (std::size_t j = i + 1; j < pressable.size(); ++j)
            if (Overlap(pressable[i].second, pressable[j].second))
                problems.push_back(WidgetName(*pressable[i].first) + " and " + WidgetName(*pressable[j].first) +
                                   ": pressable and overlapping");
    return problems;
}

}  // namespace sb::LayoutCheck
