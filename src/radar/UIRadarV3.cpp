#include "radar/UIRadarV3.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasScale.h"
#include "radar/ViewportProjection.h"

namespace sb {
namespace {

constexpr const char* kUntagged = "Untagged";

glm::vec2 ScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

// A smoothed channel closes part of its gap to the target each frame; an
// unsmoothed one jumps straight to it.
template <typename T>
void Follow(T& current, const T& target, bool smoothed, float rate) {
    if (smoothed)
        current += (target - current) * Clamp01(rate * Time::deltaTime());
    else
        current = target;
}

// How far into a fade zone a point lies, 0 at its outer edge and 1 where the
// zone ends.  A zone of no width is a hard edge.
float FadeFraction(float inside, float zoneWidth) {
    if (zoneWidth == 0) return inside > 0 ? 1.0f : 0.0f;
    return Clamp01(inside / zoneWidth);
}

// The marker size as the HUD's files write it: [width, height] in screen pixels.
bool SetBaseSize(UIRadarV3& radar, const Value& v) {
    const Value::List* size = v.AsList();
    auto number = [](const Value& n) { return n.IsNumber() && !n.Is<bool>(); };
    if (!size || size->size() != 2 || !number((*size)[0]) || !number((*size)[1])) return false;
    radar.m_BaseSize = {(*size)[0].AsFloat(), (*size)[1].AsFloat()};
    return true;
}

Value GetBaseSize(UIRadarV3& radar) { return Value(Value::List{Value(radar.m_BaseSize.x), Value(radar.m_BaseSize.y)}); }

// The ramp as its list of keys; writing it leaves m_UseGradient to its own field.
bool SetGradientKeys(UIRadarV3& radar, const Value& v) {
    std::vector<Gradient::Key> keys;
    if (!FromValue(v, keys)) return false;
    radar.m_Gradient = Gradient(std::move(keys));
    return true;
}

Value GetGradient(UIRadarV3& radar) { return ToValue(radar.m_Gradient.Keys()); }

// A colour given as r,g,b is opaque.
std::optional<Value> CallSetColor(UIRadarV3& radar, const std::vector<Value>& args) {
    glm::vec4 colour{1};
    if (args.size() != 1 || !FromValue(args[0], colour)) return std::nullopt;
    radar.SetColor(colour);
    return Value();
}

// `SetGradient` takes the ramp as the field writes it, a list of keys.
std::optional<Value> CallSetGradient(UIRadarV3& radar, const std::vector<Value>& args) {
    std::vector<Gradient::Key> keys;
    if (args.size() != 1 || !FromValue(args[0], keys)) return std::nullopt;
    radar.SetGradient(Gradient(std::move(keys)));
    return Value();
}

// `GetElementRect` of an element named by its rect, or by the object that carries one.
std::optional<Value> CallGetElementRect(UIRadarV3& radar, const std::vector<Value>& args) {
    if (args.size() != 1) return std::nullopt;
    const RectTransform* element = dynamic_cast<RectTransform*>(args[0].AsComponent());
    if (GameObject* object = nullptr; !element && FromValue(args[0], object) && object)
        element = object->GetComponent<RectTransform>();
    if (!element) return std::nullopt;
    return ToValue(radar.GetElementRect(*element));
}

// The markers' parts of the kind named ("GameObject" or "Image"); nothing for any other.
template <bool AsList>
std::optional<Value> CallGetMarkers(UIRadarV3& radar, const std::vector<Value>& args) {
    if (args.size() != 1 || !args[0].Is<std::string>()) return std::nullopt;
    const std::string& kind = std::get<std::string>(args[0].data);
    const auto listed = [](const auto& parts, size_t count) {
        Value::List out;
        for (size_t i = 0; i < count; ++i) out.push_back(ToValue(parts[i]));
        return Value(std::move(out));
    };
    const size_t count = radar.m_Markers.size();
    if (kind == "GameObject") {
        if constexpr (AsList) return listed(*radar.GetRadarMarkersList<GameObject>(), count);
        else return listed(radar.GetRadarMarkersArray<GameObject>(), count);
    }
    if (kind == "Image") {
        if constexpr (AsList) return listed(*radar.GetRadarMarkersList<Image>(), count);
        else return listed(radar.GetRadarMarkersArray<Image>(), count);
    }
    return Value();
}

}  // namespace

SB_REGISTER(UIRadarV3)

void UIRadarV3::Bind(TypeBuilder<UIRadarV3>& t) {
    t.SB_FIELD(m_Camera)
        .SB_FIELD(m_Tag)
        .SB_FIELD(m_Sprite)
        .Property("m_BaseSize", GetBaseSize, SetBaseSize)
        .SB_FIELD(m_CloseDistance)
        .SB_FIELD(m_FarDistance)
        .SB_FIELD(m_RotationSpeedMode)
        .SB_FIELD(m_CloseRotateAmount)
        .SB_FIELD(m_FarRotateAmount)
        .SB_FIELD(m_CloseScale)
        .SB_FIELD(m_FarScale)
        .SB_FIELD(m_UseGradient)
        .SB_FIELD(m_Color)
        .Property("m_Gradient", GetGradient, SetGradientKeys)
        .SB_FIELD(m_UseLerps)
        .SB_FIELD(m_LerpMoves)
        .SB_FIELD(m_MovingSpeed)
        .SB_FIELD(m_LerpRotations)
        .SB_FIELD(m_RotatingSpeed)
        .SB_FIELD(m_LerpScales)
        .SB_FIELD(m_ScalingSpeed)
        .SB_FIELD(m_LerpColor)
        .SB_FIELD(m_ColoringSpeed)
        .SB_FIELD(m_LerpAlpha)
        .SB_FIELD(m_AlphaSpeed)
        .SB_FIELD(m_UseAlphaBlending)
        .SB_FIELD(m_AlphaStartPercentage)
        .SB_FIELD(m_UseCustomAlphaLimits)
        .SB_FIELD(m_MinAlpha)
        .SB_FIELD(m_MaxAlpha)
        .SB_FIELD(m_DirectViewOnly)
        .Property(
            "m_RaycastLayers", [](UIRadarV3& r) { return static_cast<int>(r.m_RaycastLayers); },
            [](UIRadarV3& r, const Value& v) {
                if (!v.IsNumber()) return false;
                r.m_RaycastLayers = static_cast<std::uint32_t>(v.AsInt());
                return true;
            })
        // The console reads the markers as the objects they track.
        .Property(
            "m_Markers",
            [](UIRadarV3& r) {
                std::vector<GameObject*> targets;
                for (const RadarMarker& m : r.m_Markers) targets.push_back(m.m_Target.Get());
                return targets;
            },
            [](UIRadarV3&, const Value&) { return false; })
        .SB_FIELD(m_TargetDistance)
        .SB_FIELD(m_TargetInDirectView)
        .SB_FIELD(m_WorldToScreenPosition)
        .SB_FIELD(m_RotationEnabled)
        .SB_FIELD(m_RadarRect)
        .SB_OP(UpdateMarkers)
        .SB_OP(DeleteTarget)
        .SB_OP(SetMarkerSprite)
        .SB_OP(SetDistances)
        .SB_OP(SetScales)
        .Op("SetColor", 1, CallSetColor, OpResult::None)
        .Op("SetGradient", 1, CallSetGradient, OpResult::None)
        .SB_OP(SetRotation)
        .Op("SetLerpsUsage", static_cast<void (UIRadarV3::*)(bool)>(&UIRadarV3::SetLerpsUsage))
        .Op("SetLerpsUsage", static_cast<void (UIRadarV3::*)(bool, bool, bool, bool, bool)>(&UIRadarV3::SetLerpsUsage))
        .SB_OP(SetLerpsSpeeds)
        .SB_OP(CheckForRotationSpeed)
        .Op("GetElementRect", 1, CallGetElementRect)
        .Op("GetRadarMarkersArray", 1, CallGetMarkers<false>)
        .Op("GetRadarMarkersList", 1, CallGetMarkers<true>);
}

void UIRadarV3::Awake() { m_RotationEnabled = CheckForRotationSpeed(); }

void UIRadarV3::Start() {
    if (!m_Camera) m_Camera = Camera::main();
    if (const RectTransform* own = GetComponent<RectTransform>()) m_RadarRect = GetElementRect(*own);
    UpdateMarkers();
}

// ---- markers coming and going ---------------------------------------------

void UIRadarV3::UpdateMarkers() {
    trackedScratch_.clear();
    for (const RadarMarker& marker : m_Markers)
        if (marker.m_Target) trackedScratch_.push_back(marker.m_Target->id());
    std::sort(trackedScratch_.begin(), trackedScratch_.end());

    // Sized against the radar's own scale, so a marker shows m_BaseSize pixels under it.
    const glm::vec2 screen = ScreenSize();
    const glm::vec3 scale = transform().LossyScale();
    m_MarkersSizeRatio = {m_BaseSize.x * (1 / scale.x) / screen.x, m_BaseSize.y * (1 / scale.y) / screen.y};

    if (m_Tag.empty()) return;
    Engine::Get().FindGameObjectsWithTag(m_Tag, taggedScratch_);
    for (GameObject* tagged : taggedScratch_)
        if (!std::binary_search(trackedScratch_.begin(), trackedScratch_.end(), tagged->id()))
            AddMarker(*tagged, screen);
}

void UIRadarV3::AddMarker(GameObject& target, const glm::vec2& screenSize) {
    GameObject& display = TakeDisplayObject(target.name() + "_Marker");
    RectTransform& rect = *display.GetComponent<RectTransform>();
    rect.sizeDelta = m_MarkersSizeRatio * screenSize;
    Image& image = *display.GetComponent<Image>();
    image.sprite = m_Sprite;
    image.color = m_Color;

    RadarMarker marker;
    marker.m_Target = &target;
    marker.m_DisplayRect = &rect;
    if (m_RotationEnabled && m_RotationSpeedMode == RotationSpeedMode::Random)
        marker.m_TargetRotateAmount.z = DrawRandomSpin();
    m_Markers.push_back(marker);
}

// Marker elements of dropped targets wait hidden and are handed out again
// before any new one is built.
GameObject& UIRadarV3::TakeDisplayObject(const std::string& name) {
    while (!idleDisplays_.empty()) {
        Ref<GameObject> idle = idleDisplays_.back();
        idleDisplays_.pop_back();
        if (!idle) continue;
        idle->SetName(name);
        Transform& t = idle->transform();
        t.SetLocalPosition(glm::vec3(0));
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        t.SetLocalScale(glm::vec3(1));
        idle->SetActive(true);
        return *idle;
    }
    GameObject& display = Engine::Get().CreateObject(name, &transform());
    RectTransform& rect = display.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};  // placed from the radar's top-left corner
    rect.pivot = {0.5f, 0.5f};
    display.AddComponent<Image>().raycastTarget = false;  // presses go through to the HUD below
    return display;
}

void UIRadarV3::RemoveMarkerAt(size_t index) {
    if (RectTransform* rect = m_Markers[index].m_DisplayRect.Get()) {
        rect->gameObject().SetActive(false);
        idleDisplays_.emplace_back(&rect->gameObject());
    }
    m_Markers.erase(m_Markers.begin() + static_cast<std::ptrdiff_t>(index));
}

void UIRadarV3::DeleteTarget(GameObject* a_Target, bool a_ResetMarkers) {
    for (size_t i = 0; a_Target && i < m_Markers.size(); ++i) {
        if (m_Markers[i].m_Target != a_Target) continue;
        RemoveMarkerAt(i);
        a_Target->SetTag(kUntagged);
        break;
    }
    if (a_ResetMarkers) UpdateMarkers();
}

// ---- settings ---------------------------------------------------------------

void UIRadarV3::SetMarkerSprite(std::string a_Sprite) {
    m_Sprite = std::move(a_Sprite);
    for (const RadarMarker& marker : m_Markers)
        if (Image* image = MarkerPart<Image>(marker)) image->sprite = m_Sprite;
}

void UIRadarV3::SetDistances(float a_CloseDistance, float a_FarDistance) {
    m_CloseDistance = a_CloseDistance;
    m_FarDistance = a_FarDistance;
}

void UIRadarV3::SetScales(float a_CloseScale, float a_FarScale) {
    m_CloseScale = a_CloseScale;
    m_FarScale = a_FarScale;
}

void UIRadarV3::SetColor(glm::vec4 a_Color) {
    m_Color = a_Color;
    m_UseGradient = false;
}

void UIRadarV3::SetGradient(const Gradient& a_Gradient) {
    m_Gradient = a_Gradient;
    m_UseGradient = true;
}

// Markers keep the spin they hold when rotation is switched off.
void UIRadarV3::SetRotation(float a_CloseRotateAmount, float a_FarRotateAmount, RotationSpeedMode a_RotationMode) {
    m_CloseRotateAmount = a_CloseRotateAmount;
    m_FarRotateAmount = a_FarRotateAmount;
    m_RotationSpeedMode = a_RotationMode;
    m_RotationEnabled = CheckForRotationSpeed();
    if (!m_RotationEnabled || m_RotationSpeedMode != RotationSpeedMode::Random) return;
    for (RadarMarker& marker : m_Markers) marker.m_TargetRotateAmount.z = DrawRandomSpin();
}

void UIRadarV3::SetLerpsUsage(bool a_UseLerps) { m_UseLerps = a_UseLerps; }

void UIRadarV3::SetLerpsUsage(bool a_LerpAlpha, bool a_LerpColor, bool a_LerpMoves, bool a_LerpRotations,
                              bool a_LerpScales) {
    m_LerpAlpha = a_LerpAlpha;
    m_LerpColor = a_LerpColor;
    m_LerpMoves = a_LerpMoves;
    m_LerpRotations = a_LerpRotations;
    m_LerpScales = a_LerpScales;
}

void UIRadarV3::SetLerpsSpeeds(float a_MovingSpeed, float a_RotatingSpeed, float a_ScalingSpeed,
                               float a_ColoringSpeed, float a_AlphaSpeed) {
    m_MovingSpeed = a_MovingSpeed;
    m_RotatingSpeed = a_RotatingSpeed;
    m_ScalingSpeed = a_ScalingSpeed;
    m_ColoringSpeed = a_ColoringSpeed;
    m_AlphaSpeed = a_AlphaSpeed;
}

bool UIRadarV3::CheckForRotationSpeed() const {
    switch (m_RotationSpeedMode) {
        case RotationSpeedMode::Constant:
            return m_CloseRotateAmount != 0;
        case RotationSpeedMode::OverDistance:
        case RotationSpeedMode::Random:
            return m_CloseRotateAmount != 0 || m_FarRotateAmount != 0;
    }
    return true;
}

// Between the two amounts whichever way round they are.
float UIRadarV3::DrawRandomSpin() const {
    return Random::Range(std::min(m_CloseRotateAmount, m_FarRotateAmount),
                         std::max(m_CloseRotateAmount, m_FarRotateAmount));
}

// The element's pivot is taken to be its centre; the rectangle is measured
// from the bottom-left of the screen, as camera views are.
UIRadarV3::Rect UIRadarV3::GetElementRect(const RectTransform& a_Element) const {
    const glm::vec2 screen = ScreenSize();
    const ScreenRect onScreen = a_Element.Rect();
    const glm::vec2 size = onScreen.Size();
    const glm::vec2 centre{(onScreen.min.x + onScreen.max.x) * 0.5f,
                           screen.y - (onScreen.min.y + onScreen.max.y) * 0.5f};
    return {(centre.x - size.x * 0.5f) / screen.x, (centre.y - size.y * 0.5f) / screen.y, size.x / screen.x,
            size.y / screen.y};
}

// ---- every frame -------------------------------------------------------------

void UIRadarV3::Update() {
    const Camera* camera = m_Camera.Get();
    if (!camera || m_Markers.empty()) return;
    const glm::vec2 screen = ScreenSize();
    const ViewportProjection view(*camera, screen.x / screen.y);
    const RectTransform* own = GetComponent<RectTransform>();
    const glm::vec2 radarTopLeft = own ? own->Rect().min : glm::vec2(0);

    // A target destroyed meanwhile (smashed, or gone with its level) loses
    // its marker; the next one moves into its place in the list.
    for (size_t i = 0; i < m_Markers.size();) {
        RadarMarker& marker = m_Markers[i];
        if (!marker.m_Target || !marker.m_DisplayRect) {
            RemoveMarkerAt(i);
            continue;
        }
        TrackTarget(marker, view);
        Smooth(marker);
        Display(marker, screen, radarTopLeft);
        ++i;
    }
}

void UIRadarV3::TrackTarget(RadarMarker& marker, const ViewportProjection& view) {
    const GameObject& target = *marker.m_Target;
    const glm::vec3 cameraPosition = view.CameraPosition();
    const glm::vec3 v = view.ToViewport(target.transform().Position());
    m_WorldToScreenPosition = v;
    const float d = glm::distance(target.transform().Position(), cameraPosition);
    m_TargetDistance = d;
    m_TargetInDirectView = m_DirectViewOnly && d <= m_FarDistance ? InDirectView(target, cameraPosition) : true;

    const bool shown = m_TargetInDirectView && d <= m_FarDistance && v.z >= 0;
    const float rangeFraction = RangeFraction(d);
    marker.m_TargetAnchor = TargetAnchor(v, shown);
    if (m_RotationEnabled) AimSpin(marker, rangeFraction);
    marker.m_TargetLocalScale = TargetScale(v, rangeFraction);
    marker.m_TargetColor = TargetColor(shown, rangeFraction);
    marker.m_TargetAlpha = TargetAlpha(v, shown);
}

// Only a ray that reaches the target's own collider counts: a collider on a
// part of it (a child) or on whatever holds it does not.
bool UIRadarV3::InDirectView(const GameObject& target, const glm::vec3& cameraPosition) const {
    RaycastHit hit;
    const glm::vec3 toTarget = target.transform().Position() - cameraPosition;
    return Physics::Raycast(cameraPosition, toTarget, hit, m_FarDistance, m_RaycastLayers) &&
           hit.gameObject() == &target;
}

// Out of sight, a marker heads for the screen corner on the target's side of
// the radar's centre.
glm::vec2 UIRadarV3::TargetAnchor(const glm::vec3& v, bool shown) const {
    if (shown) return {Clamp01(v.x), Clamp01(v.y)};
    const Rect& r = m_RadarRect;
    return {v.x < r.x + r.width * 0.5f ? 0.0f : 1.0f, v.y < r.y + r.height * 0.5f ? 0.0f : 1.0f};
}

// The distance-driven spin is not held to the range: it keeps changing
// beyond both ends.
void UIRadarV3::AimSpin(RadarMarker& marker, float rangeFraction) const {
    switch (m_RotationSpeedMode) {
        case RotationSpeedMode::Constant:
            marker.m_TargetRotateAmount.z = m_CloseRotateAmount;
            break;
        case RotationSpeedMode::OverDistance:
            marker.m_TargetRotateAmount.z = glm::mix(m_CloseRotateAmount, m_FarRotateAmount, rangeFraction);
            break;
        case RotationSpeedMode::Random:
            break;  // drawn once, when the marker was made
    }
}

// Nearer than the close distance counts as out of range too, and shrinks
// the marker to the far scale.
float UIRadarV3::TargetScale(const glm::vec3& v, float rangeFraction) const {
    const float d = m_TargetDistance;
    if (d > m_FarDistance || d < m_CloseDistance || v.z < 0) return m_FarScale;
    return glm::mix(m_CloseScale, m_FarScale, rangeFraction);
}

glm::vec4 UIRadarV3::TargetColor(bool shown, float rangeFraction) const {
    if (!m_UseGradient) return m_Color;
    return m_Gradient.Evaluate(shown ? rangeFraction : 1.0f);
}

// Inside the radar's rectangle (its borders included) a shown marker is at
// full opacity, or fades out over a zone along the edges; anywhere else, or
// out of sight, it is at the lowest.
float UIRadarV3::TargetAlpha(const glm::vec3& v, bool shown) const {
    const Rect& r = m_RadarRect;
    const bool inside = v.x >= r.x && v.x <= r.x + r.width && v.y >= r.y && v.y <= r.y + r.height;
    if (!shown || !inside) return m_MinAlpha;
    if (!m_UseAlphaBlending) return m_MaxAlpha;
    const float ax = EdgeFade(v.x, r.x, r.width, m_MarkersSizeRatio.x * 0.5f);
    const float ay = EdgeFade(v.y, r.y, r.height, m_MarkersSizeRatio.y * 0.5f);
    return m_MinAlpha + std::min(ax, ay) * (m_MaxAlpha - m_MinAlpha);
}

// Along one axis: the fade zone starts half a marker inside each edge.
float UIRadarV3::EdgeFade(float at, float start, float size, float halfMarker) const {
    const float zone = m_AlphaStartPercentage * size;
    if (at < start + zone + halfMarker) return FadeFraction(at - start - halfMarker, zone);
    if (at > start + size - zone - halfMarker) return FadeFraction(start + size - at - halfMarker, zone);
    return 1;
}

// 0 at the close distance, 1 at the far one, beyond both ends outside them.
// A range of no width is a step at its one distance.
float UIRadarV3::RangeFraction(float distance) const {
    const float span = m_FarDistance - m_CloseDistance;
    if (span == 0) return distance > m_FarDistance ? 1.0f : 0.0f;
    return (distance - m_CloseDistance) / span;
}

void UIRadarV3::Smooth(RadarMarker& m) const {
    Follow(m.m_CurrentLocalScale, m.m_TargetLocalScale, m_UseLerps && m_LerpScales, m_ScalingSpeed);
    Follow(m.m_CurrentAnchor, m.m_TargetAnchor, m_UseLerps && m_LerpMoves, m_MovingSpeed);
    Follow(m.m_CurrentAlpha, m.m_TargetAlpha, m_UseLerps && m_LerpAlpha, m_AlphaSpeed);
    Follow(m.m_CurrentColor, m.m_TargetColor, m_UseLerps && m_LerpColor && m_UseGradient, m_ColoringSpeed);
    Follow(m.m_CurrentRotateAmount, m.m_TargetRotateAmount, m_UseLerps && m_LerpRotations, m_RotatingSpeed);
}

// The marker's transform holds the overlay's view of it: its position in
// screen pixels from the bottom-left, its spin (turned again every frame, so
// it accumulates) and its scale.  The screen drawer lays elements out from
// their rects alone, top-left based and unscaled, so the rect also gets the
// place and the size the marker shows at.
void UIRadarV3::Display(RadarMarker& marker, const glm::vec2& screenSize, const glm::vec2& radarTopLeft) const {
    RectTransform& rect = *marker.m_DisplayRect;
    Transform& t = rect.transform();
    const glm::vec2 pixel = marker.m_CurrentAnchor * screenSize;
    t.SetPosition({pixel.x, pixel.y, 0});
    t.Rotate(marker.m_CurrentRotateAmount, Space::Self);
    t.SetLocalScale(glm::vec3(marker.m_CurrentLocalScale));

    rect.anchoredPosition = CanvasScale::ToLayout(glm::vec2(pixel.x, screenSize.y - pixel.y) - radarTopLeft);
    rect.sizeDelta = m_MarkersSizeRatio * screenSize * glm::vec2(t.LossyScale());
    if (Image* image = rect.GetComponent<Image>())
        image->color = glm::vec4(glm::vec3(marker.m_CurrentColor), marker.m_CurrentAlpha);
}

}  // namespace sb
