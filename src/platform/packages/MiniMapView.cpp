// The minimap: every element is a plain screen rect under the panel, moved
// each frame; nothing is created after the first frames unless more markers
// appear than were ever shown at once.
#include "platform/packages/MiniMapView.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/services/DebugLog.h"
#include "platform/packages/MapMarker.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/DisplayOptions.h"
#include "platform/ui/CanvasScale.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace sb {

SB_REGISTER(MiniMapView)

namespace {

constexpr float kIconSize = 12;
constexpr float kThreatIconSize = 14;  // a ring needs a little more room to read as one
constexpr glm::vec2 kEdgePointerSize{7, 18};
constexpr float kArrowLength = 20;
constexpr float kArrowWidth = 5;
constexpr float kBarbLength = 11;
constexpr float kBarbSpread = 35;  // degrees off the shaft

void SetShown(GameObject& o, bool shown) {
    if (o.activeSelf() != shown) o.SetActive(shown);
}

// A rect whose long side (its height) points along `direction` on screen.
void PlaceBar(GameObject& o, glm::vec2 centre, glm::vec2 direction, glm::vec2 size) {
    auto* rect = o.GetComponent<RectTransform>();
    rect->anchoredPosition = centre;
    rect->sizeDelta = size;
    const float clockwise = std::atan2(direction.x, -direction.y);
    o.transform().SetLocalEulerAngles({0, 0, -glm::degrees(clockwise)});
}

// The yaw of an object about the vertical, 0 facing north (+z), clockwise seen from above.
float Heading(const Transform& t) {
    const glm::vec3 f = t.Forward();
    return std::atan2(f.x, f.z);
}

// Whether a turn is a whole number of quarter turns, and which: 0 or 1 (sideways).
bool QuarterTurn(float radians, bool& sideways) {
    const float quarters = radians / glm::radians(90.0f);
    const float nearest = std::round(quarters);
    if (std::abs(quarters - nearest) > 0.01f) return false;
    sideways = (static_cast<int>(nearest) % 2) != 0;
    return true;
}

}  // namespace

void MiniMapView::Bind(TypeBuilder<MiniMapView>& t) {
    t.SB_FIELD(player)
        .SB_FIELD(range)
        .SB_FIELD(edgeMargin)
        .SB_FIELD(threatColour)
        .SB_FIELD(threatRing)
        .SB_FIELD(threatTypes)
        .SB_FIELD(icons)
        .SB_FIELD(threatIcons)
        .SB_FIELD(featureKinds);
}

void MiniMapView::ShowFeatures(std::string tag, glm::vec4 colour) { featureKinds.push_back({std::move(tag), colour}); }

GameObject& MiniMapView::MakeShape(GameObject& group, const std::string& name, glm::vec4 colour) {
    GameObject& o = Engine::Get().CreateObject(name, &group.transform());
    o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& image = o.AddComponent<Image>();
    image.color = colour;
    image.raycastTarget = false;
    return o;
}

// Ground features first, the icons over them, the arrow on top.
void MiniMapView::Start() {
    for (Ref<GameObject>* group : {&groundGroup_, &iconGroup_, &arrowGroup_}) {
        GameObject& o = Engine::Get().CreateObject(gameObject().name() + " layer", &transform());
        o.AddComponent<RectTransform>().Stretch();
        *group = &o;
    }
    for (const char* part : {"MiniMap arrow", "MiniMap arrow barb L", "MiniMap arrow barb R"})
        arrow_.emplace_back(&MakeShape(*arrowGroup_, part, playerColour));
    for (const std::string& name : threatTypes) {
        if (const TypeInfo* type = TypeRegistry::Find(name)) threatKinds_.push_back(type);
        else Debug::Warn("MiniMapView on \"" + gameObject().name() + "\": no component type \"" + name + "\"; not shown as a threat");
    }
}

void MiniMapView::Update() {
    const auto* panel = GetComponent<RectTransform>();
    GameObject* followed = player.Get();
    if (!panel || !followed || range <= 0) return;
    halfSize_ = CanvasScale::ToLayout(panel->Rect().Size() * 0.5f);  // the map is drawn in layout units
    scale_ = std::min(halfSize_.x, halfSize_.y) / range;
    const glm::vec3 at = followed->transform().Position();
    centre_ = {at.x, at.z};
    if (!gathered_) GatherFeatures();
    PlaceFeatures();
    PlaceThreats();
    PlaceIcons();
    PlaceArrow();
}

glm::vec2 MiniMapView::ToPanel(float worldX, float worldZ) const {
    return {(worldX - centre_.x) * scale_, -(worldZ - centre_.y) * scale_};
}

void MiniMapView::GatherFeatures() {
    gathered_ = true;
    std::vector<GameObject*> tagged;
    for (const FeatureKind& kind : featureKinds) {
        Engine::Get().FindGameObjectsWithTag(kind.tag, tagged);
        for (GameObject* o : tagged) {
            const auto* mesh = o->GetComponent<MeshRenderer>();
            if (!mesh) continue;
            const glm::vec3 scale = o->transform().LossyScale();
            Feature f;
            f.object = o;
            f.footprint = {std::abs(mesh->size().x * scale.x), std::abs(mesh->size().z * scale.z)};
            f.shape = &MakeShape(*groundGroup_, o->name() + " on map", kind.colour);
            features_.push_back(std::move(f));
        }
    }
}

// A feature turned by quarter turns is cut to the panel; one at any other angle
// shows only while it lies wholly inside, since screen rects cannot be cut at a slant.
void MiniMapView::PlaceFeatures() {
    const glm::vec2 inner = halfSize_;
    for (Feature& f : features_) {
        GameObject* shape = f.shape.Get();
        if (!shape) continue;
        GameObject* object = f.object.Get();
        if (!object || !object->activeInHierarchy()) {
            SetShown(*shape, false);
            continue;
        }
        const glm::vec3 p = object->transform().Position();
        const glm::vec2 centre = ToPanel(p.x, p.z);
        const float yaw = Heading(object->transform());
        glm::vec2 half = f.footprint * 0.5f * scale_;
        bool sideways = false;
        if (QuarterTurn(yaw, sideways)) {
            if (sideways) std::swap(half.x, half.y);
            const glm::vec2 lo = glm::max(centre - half, -inner);
            const glm::vec2 hi = glm::min(centre + half, inner);
            const bool visible = lo.x < hi.x && lo.y < hi.y;
            SetShown(*shape, visible);
            if (!visible) continue;
            auto* rect = shape->GetComponent<RectTransform>();
            rect->anchoredPosition = (lo + hi) * 0.5f;
            rect->sizeDelta = hi - lo;
            shape->transform().SetLocalEulerAngles({0, 0, 0});
            continue;
        }
        const float reach = glm::length(half);
        const bool inside = std::abs(centre.x) + reach <= inner.x && std::abs(centre.y) + reach <= inner.y;
        SetShown(*shape, inside);
        if (inside) PlaceBar(*shape, centre, {std::sin(yaw), -std::cos(yaw)}, 2.0f * glm::vec2(half.x, half.y));
    }
}

void MiniMapView::PlaceIcons() {
    size_t shown = 0;
    const glm::vec2 inner = halfSize_ - glm::vec2(edgeMargin);
    Engine::Get().ForEachOfType(MapMarker::StaticType(), [&](Behaviour* b) {
        auto* marker = static_cast<MapMarker*>(b);
        if (!marker->enabled() || !marker->HasIcon()) return;
        if (shown == iconPool_.size())
            iconPool_.emplace_back(&MakeShape(*iconGroup_, "MiniMap icon " + std::to_string(shown), iconColour));
        GameObject& icon = *iconPool_[shown++];
        SetShown(icon, true);
        const glm::vec3 p = marker->transform().Position();
        const glm::vec2 offset = ToPanel(p.x, p.z);
        auto* image = icon.GetComponent<Image>();
        if (std::abs(offset.x) <= inner.x && std::abs(offset.y) <= inner.y) {
            image->color = iconColour;
            image->ring = DisplayOptions::ColourBlindMarks();  // a target is round, whatever its colour
            PlaceBar(icon, offset, {1, -1}, {kIconSize, kIconSize});  // a diamond
            return;
        }
        // Beyond the range: on the edge, pointing the way to go.
        const float reach = std::min(inner.x / std::max(std::abs(offset.x), 1e-3f),
                                     inner.y / std::max(std::abs(offset.y), 1e-3f));
        image->color = edgeIconColour;
        image->ring = false;
        PlaceBar(icon, offset * reach, offset, kEdgePointerSize);
    });
    for (size_t i = shown; i < iconPool_.size(); ++i)
        if (GameObject* spare = iconPool_[i].Get()) SetShown(*spare, false);
    icons.assign(iconPool_.begin(), iconPool_.begin() + static_cast<std::ptrdiff_t>(shown));
}

// Threats in range only: a target far off is a goal worth a pointer, a distant gun is not.
// Drawn under the target icons, so a guarded target still reads as a target.
void MiniMapView::PlaceThreats() {
    size_t shown = 0;
    const glm::vec2 inner = halfSize_ - glm::vec2(edgeMargin);
    for (const TypeInfo* kind : threatKinds_) {
        Engine::Get().ForEachOfType(*kind, [&](Behaviour* b) {
            if (!b->enabled()) return;
            const glm::vec3 p = b->transform().Position();
            const glm::vec2 offset = ToPanel(p.x, p.z);
            if (std::abs(offset.x) > inner.x || std::abs(offset.y) > inner.y) return;
            if (shown == threatPool_.size())
                threatPool_.emplace_back(&MakeShape(*iconGroup_, "MiniMap threat " + std::to_string(shown), threatColour));
            GameObject& icon = *threatPool_[shown++];
            SetShown(icon, true);
            auto* image = icon.GetComponent<Image>();
            image->color = threatColour;
            image->ring = threatRing;
            PlaceBar(icon, offset, {0, -1}, {kThreatIconSize, kThreatIconSize});
        });
    }
    for (size_t i = shown; i < threatPool_.size(); ++i)
        if (GameObject* spare = threatPool_[i].Get()) SetShown(*spare, false);
    threatIcons.assign(threatPool_.begin(), threatPool_.begin() + static_cast<std::ptrdiff_t>(shown));
}

// A shaft along the heading with two barbs swept back from its tip.
void MiniMapView::PlaceArrow() {
    const float heading = Heading(player->transform());
    const glm::vec2 ahead{std::sin(heading), -std::cos(heading)};
    const glm::vec2 tip = ahead * (kArrowLength * 0.5f);
    if (GameObject* shaft = arrow_[0].Get()) PlaceBar(*shaft, {0, 0}, ahead, {kArrowWidth, kArrowLength});
    for (int side = 0; side < 2; ++side) {
        const float turn = glm::radians(side == 0 ? kBarbSpread : -kBarbSpread);
        const glm::vec2 back{-ahead.x * std::cos(turn) + ahead.y * std::sin(turn),
                             -ahead.x * std::sin(turn) - ahead.y * std::cos(turn)};
        if (GameObject* barb = arrow_[1 + static_cast<size_t>(side)].Get())
            PlaceBar(*barb, tip + back * (kBarbLength * 0.5f), back, {kArrowWidth, kBarbLength});
    }
}

}  // namespace sb
