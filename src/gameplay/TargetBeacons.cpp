// The beacons follow the camera after everything has moved this frame, so
// they sit exactly over what is drawn.  Their elements are pooled.
#include "gameplay/TargetBeacons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/packages/MapMarker.h"
#include "platform/services/DisplayOptions.h"
#include "platform/ui/CanvasScale.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "radar/ViewportProjection.h"

namespace sb {

SB_REGISTER(TargetBeacons)

namespace {

// Sizes in layout units, scaled to the window with the rest of the HUD.
constexpr float kColumnWidth = 6;
constexpr float kDiamondSize = 22;
constexpr glm::vec2 kDistanceSize{90, 26};
constexpr float kColumnStrength = 0.55f;  // the column is fainter than its diamond
constexpr float kTopMargin = 150;         // the diamond stays below the HUD's top rows
constexpr float kShortestColumn = 40;     // a far target's column still shows this much

// A column whose top would leave the screen (or hide under the HUD) is cut
// short, so its diamond and distance stay in sight.  In window pixels.
glm::vec2 VisibleTop(glm::vec2 from, glm::vec2 to) {
    const float scale = CanvasScale::Factor();
    const float highest = std::max(std::min(kTopMargin * scale, from.y - kShortestColumn * scale), kDiamondSize * scale);
    if (to.y >= highest || from.y <= to.y) return to;
    const float t = (from.y - highest) / (from.y - to.y);
    return from + (to - from) * t;
}

GameObject& Element(GameObject& parent, const std::string& name) {
    GameObject& o = Engine::Get().CreateObject(name, &parent.transform());
    auto& rect = o.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0.5f, 0.5f};
    return o;
}

GameObject& Shape(GameObject& parent, const std::string& name) {
    GameObject& o = Element(parent, name);
    o.AddComponent<Image>().raycastTarget = false;
    return o;
}

void SetShown(GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// A beacon whose diamond or reading would lie over the panel kept clear has its column cut
// below the panel instead; false when even its foot is under the panel (the panel tells of it).
bool KeepBelow(glm::vec2 from, glm::vec2& to, const ScreenRect& panel) {
    const float scale = CanvasScale::Factor();
    const float halfWidth = std::max(kDistanceSize.x, kDiamondSize) * scale / 2;
    const float lowest = panel.max.y + kDiamondSize * scale;  // the diamond's centre, clear of the panel
    const bool besideIt = std::max(from.x, to.x) + halfWidth < panel.min.x || std::min(from.x, to.x) - halfWidth > panel.max.x;
    if (besideIt || to.y >= lowest) return true;
    if (from.y <= lowest + kShortestColumn * scale) return false;
    to = from + (to - from) * ((from.y - lowest) / (from.y - to.y));
    return true;
}

// Whether a column lies wholly left or right of the screen, a diamond's width
// of slack either side.
bool OffToOneSide(glm::vec2 from, glm::vec2 to, float screenWidth) {
    const float slack = kDiamondSize * CanvasScale::Factor();
    return (from.x < -slack && to.x < -slack) || (from.x > screenWidth + slack && to.x > screenWidth + slack);
}

// The distance reading under a diamond near the screen's side is pushed in, so
// it reads whole however narrow the screen; the diamond stays over its target.
glm::vec2 ReadingCentre(glm::vec2 under, float screenWidth) {
    const float half = kDistanceSize.x * CanvasScale::Factor() / 2;
    if (screenWidth <= 2 * half) return {screenWidth / 2, under.y};
    return {std::clamp(under.x, half, screenWidth - half), under.y};
}

// A diamond at the screen's side is held just inside it, so it shows whole.
glm::vec2 WholeOnScreen(glm::vec2 centre, float screenWidth) {
    const float half = kDiamondSize * CanvasScale::Factor() * 0.7072f;  // half its width, turned 45 degrees
    if (screenWidth <= 2 * half) return {screenWidth / 2, centre.y};
    return {std::clamp(centre.x, half, screenWidth - half), centre.y};
}

// Places a rect centred at `centre`, its height along `direction`.
void Place(GameObject& o, glm::vec2 centre, glm::vec2 size, float clockwiseRadians) {
    auto* rect = o.GetComponent<RectTransform>();
    rect->anchoredPosition = CanvasScale::ToLayout(centre);  // `centre` is where the camera sees it, in pixels
    rect->sizeDelta = size;
    o.transform().SetLocalEulerAngles({0, 0, -glm::degrees(clockwiseRadians)});
}

}  // namespace

void TargetBeacons::Bind(TypeBuilder<TargetBeacons>& t) {
    t.SB_FIELD(camera)
        .SB_FIELD(measuredFrom)
        .SB_FIELD(keepClearOf)
        .SB_FIELD(height)
        .SB_FIELD(brightWithin)
        .SB_FIELD(faintBeyond)
        .SB_FIELD(faintestAlpha)
        .SB_FIELD(shown);
}

TargetBeacons::Beacon& TargetBeacons::BeaconAt(size_t index) {
    while (pool_.size() <= index) {
        const std::string n = "Beacon " + std::to_string(pool_.size());
        Beacon b;
        b.column = &Shape(gameObject(), n + " column");
        b.diamond = &Shape(gameObject(), n + " diamond");
        GameObject& label = Element(gameObject(), n + " distance");
        auto& text = label.AddComponent<Text>();
        text.fontSize = 20;
        label.GetComponent<RectTransform>()->sizeDelta = kDistanceSize;
        b.distance = &label;
        pool_.push_back(b);
    }
    return pool_[index];
}

void TargetBeacons::HideFrom(size_t index) {
    for (size_t i = index; i < pool_.size(); ++i) {
        SetShown(pool_[i].column.Get(), false);
        SetShown(pool_[i].diamond.Get(), false);
        SetShown(pool_[i].distance.Get(), false);
    }
}

void TargetBeacons::LateUpdate() {
    const Camera* view = camera.Get();
    const auto* screen = GetComponent<RectTransform>();
    if (!view || !screen) return;
    const glm::vec2 size = screen->Rect().Size();
    if (size.x <= 0 || size.y <= 0) return;
    const ViewportProjection projection(*view, size.x / size.y);
    const auto toScreen = [&](glm::vec3 v) { return glm::vec2(v.x * size.x, (1 - v.y) * size.y); };

    const RectTransform* clearPanel = keepClearOf.Get();
    const bool keepClear = clearPanel && clearPanel->gameObject().activeInHierarchy();
    const ScreenRect panel = keepClear ? clearPanel->Rect() : ScreenRect{};
    const GameObject* origin = measuredFrom.Get();
    const glm::vec3 eye = origin ? origin->transform().Position() : projection.CameraPosition();

    size_t used = 0;
    Engine::Get().ForEachOfType(MapMarker::StaticType(), [&](Behaviour* b) {
        auto* marker = static_cast<MapMarker*>(b);
        if (!marker->enabled() || !marker->HasIcon()) return;
        const glm::vec3 base = marker->transform().Position();
        const glm::vec3 top = base + glm::vec3(0, height, 0);
        const glm::vec3 baseView = projection.ToViewport(base);
        const glm::vec3 topView = projection.ToViewport(top);
        if (baseView.z <= view->nearClipPlane || topView.z <= view->nearClipPlane) return;  // behind the camera

        const float metres = glm::length(base - eye);
        const float far = std::clamp((metres - brightWithin) / std::max(faintBeyond - brightWithin, 1.0f), 0.0f, 1.0f);
        const float alpha = 1 - far * (1 - faintestAlpha);
        const glm::vec2 from = toScreen(baseView);
        glm::vec2 to = VisibleTop(from, toScreen(topView));
        if (OffToOneSide(from, to, size.x)) return;  // beside the view: the radar's to tell of
        if (keepClear && !KeepBelow(from, to, panel)) return;
        const glm::vec2 rise = to - from;

        Beacon& beacon = BeaconAt(used++);
        GameObject& column = *beacon.column;
        GameObject& diamond = *beacon.diamond;
        GameObject& distance = *beacon.distance;
        // A column at the screen's very side would show a sliver; its diamond, held inside, tells enough.
        const float slack = kColumnWidth * CanvasScale::Factor();
        SetShown(&column, std::min(from.x, to.x) >= slack && std::max(from.x, to.x) <= size.x - slack);
        SetShown(&diamond, true);
        SetShown(&distance, true);
        const float scale = CanvasScale::Factor();
        Place(column, (from + to) * 0.5f, {kColumnWidth, glm::length(rise) / scale}, std::atan2(rise.x, -rise.y));
        column.GetComponent<Image>()->color = {colour.r, colour.g, colour.b, colour.a * alpha * kColumnStrength};
        Place(diamond, WholeOnScreen(to, size.x), glm::vec2(kDiamondSize), glm::radians(45.0f));
        diamond.GetComponent<Image>()->color = {colour.r, colour.g, colour.b, colour.a * alpha};
        diamond.GetComponent<Image>()->ring = DisplayOptions::ColourBlindMarks();  // a target is round, whatever its colour
        Place(distance, ReadingCentre(to + glm::vec2(0, kDiamondSize * scale), size.x), kDistanceSize, 0);
        Text& label = *distance.GetComponent<Text>();
        label.color = {1, 1, 1, alpha};
        const std::string reading = std::to_string(static_cast<int>(metres)) + " m";
        if (label.text != reading) label.text = reading;
    });
    HideFrom(used);
    shown = static_cast<int>(used);
}

}  // namespace sb
