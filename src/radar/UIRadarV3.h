// The screen radar: every object bearing one tag gets a small marker on the
// HUD, placed where the camera sees it, sized, coloured and spun by its
// distance from the camera, and faded near the edges of the radar's own
// rectangle.  What is behind the camera, too far away or (optionally) out of
// sight is sent to a screen corner at the lowest opacity.
//
// The radar sits on an element of a screen overlay; its markers are child
// elements (a rect and an image each) that it creates once and reuses.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "radar/Gradient.h"

namespace sb {

class ViewportProjection;

class UIRadarV3 : public Behaviour {
    SB_TYPE(UIRadarV3, Behaviour)
public:
    enum class RotationSpeedMode : std::int32_t { Constant = 0, OverDistance = 1, Random = 2 };

    // One tracked object and its marker.  Every channel has a target, worked
    // out each frame, and a current value that follows it and is shown.
    struct RadarMarker {
        Ref<GameObject> m_Target;              // the tracked object (its transform is read)
        Ref<RectTransform> m_DisplayRect;      // the marker element, which also carries its image
        glm::vec2 m_CurrentAnchor{0};          // fractions of the screen, from the bottom-left
        glm::vec2 m_TargetAnchor{0};
        glm::vec3 m_CurrentRotateAmount{0};    // degrees turned every frame
        glm::vec3 m_TargetRotateAmount{0};
        float m_CurrentLocalScale = 1;
        float m_TargetLocalScale = 0;
        glm::vec4 m_CurrentColor{1};           // its alpha is not shown; m_CurrentAlpha is
        glm::vec4 m_TargetColor{1};
        float m_CurrentAlpha = 1;
        float m_TargetAlpha = 1;
    };

    // A rectangle as fractions of the screen, from the bottom-left corner.
    struct Rect {
        using Self = Rect;
        float x = 0, y = 0, width = 0, height = 0;
        static void Bind(RecordFields<Rect>& r) { r.SB_FIELD(x).SB_FIELD(y).SB_FIELD(width).SB_FIELD(height); }
    };

    // Settings the scene chooses.
    Ref<Camera> m_Camera;                  // the main camera when the scene names none
    std::string m_Tag;
    std::string m_Sprite;                  // picture of every marker
    glm::vec2 m_BaseSize{100, 100};        // marker size in screen pixels
    float m_CloseDistance = 2;
    float m_FarDistance = 40;
    RotationSpeedMode m_RotationSpeedMode = RotationSpeedMode::Constant;
    float m_CloseRotateAmount = 20;        // degrees per frame
    float m_FarRotateAmount = 0;
    float m_CloseScale = 1;
    float m_FarScale = 0;
    bool m_UseGradient = false;
    glm::vec4 m_Color{1};
    Gradient m_Gradient;
    bool m_UseLerps = false;
    bool m_LerpMoves = false;
    float m_MovingSpeed = 5;
    bool m_LerpRotations = false;
    float m_RotatingSpeed = 5;
    bool m_LerpScales = false;
    float m_ScalingSpeed = 5;
    bool m_LerpColor = false;
    float m_ColoringSpeed = 5;
    bool m_LerpAlpha = false;
    float m_AlphaSpeed = 5;
    bool m_UseAlphaBlending = false;
    float m_AlphaStartPercentage = 0.2f;
    bool m_UseCustomAlphaLimits = false;   // kept with the settings; the fade always uses the two limits
    float m_MinAlpha = 0;
    float m_MaxAlpha = 0.75f;
    bool m_DirectViewOnly = false;
    std::uint32_t m_RaycastLayers = Physics::kAllLayers;

    // Worked out while running.
    std::vector<RadarMarker> m_Markers;    // creation order, one per tracked object
    Rect m_RadarRect;                      // measured once, when the radar starts
    glm::vec2 m_MarkersSizeRatio{0};       // marker size as fractions of the screen
    float m_TargetDistance = 0;            // of the marker being worked on
    bool m_TargetInDirectView = false;
    glm::vec3 m_WorldToScreenPosition{0};
    bool m_RotationEnabled = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Gives a marker to every object that now bears the tag and has none.
    void UpdateMarkers();
    // Drops the target's marker and untags it so it is not picked up again.
    void DeleteTarget(GameObject* a_Target, bool a_ResetMarkers);

    // The markers' elements (T = GameObject) or images (T = Image), in marker
    // order; nothing at all for any other kind.
    template <typename T>
    std::unique_ptr<T*[]> GetRadarMarkersArray() const;
    template <typename T>
    std::optional<std::vector<T*>> GetRadarMarkersList() const;

    void SetMarkerSprite(std::string a_Sprite);
    void SetDistances(float a_CloseDistance, float a_FarDistance);
    void SetScales(float a_CloseScale, float a_FarScale);
    void SetColor(glm::vec4 a_Color);
    void SetGradient(const Gradient& a_Gradient);
    void SetRotation(float a_CloseRotateAmount, float a_FarRotateAmount, RotationSpeedMode a_RotationMode);
    void SetLerpsUsage(bool a_UseLerps);
    void SetLerpsUsage(bool a_LerpAlpha, bool a_LerpColor, bool a_LerpMoves, bool a_LerpRotations, bool a_LerpScales);
    void SetLerpsSpeeds(float a_MovingSpeed, float a_RotatingSpeed, float a_ScalingSpeed, float a_ColoringSpeed,
                        float a_AlphaSpeed);
    bool CheckForRotationSpeed() const;
    Rect GetElementRect(const RectTransform& a_Element) const;

    static void Bind(TypeBuilder<UIRadarV3>& t);

private:
    template <typename T>
    static constexpr bool kMarkerPart = std::is_same_v<T, GameObject> || std::is_same_v<T, Image>;
    template <typename T>
    static T* MarkerPart(const RadarMarker& marker);

    void AddMarker(GameObject& target, const glm::vec2& screenSize);
    GameObject& TakeDisplayObject(const std::string& name);
    void RemoveMarkerAt(size_t index);
    float DrawRandomSpin() const;

    void TrackTarget(RadarMarker& marker, const ViewportProjection& view);
    bool InDirectView(const GameObject& target, const glm::vec3& cameraPosition) const;
    glm::vec2 TargetAnchor(const glm::vec3& v, bool shown) const;
    void AimSpin(RadarMarker& marker, float rangeFraction) const;
    float TargetScale(const glm::vec3& v, float rangeFraction) const;
    glm::vec4 TargetColor(bool shown, float rangeFraction) const;
    float TargetAlpha(const glm::vec3& v, bool shown) const;
    float EdgeFade(float at, float start, float size, float halfMarker) const;
    float RangeFraction(float distance) const;
    void Smooth(RadarMarker& marker) const;
    void Display(RadarMarker& marker, const glm::vec2& screenSize, const glm::vec2& radarTopLeft) const;

    std::vector<GameObject*> taggedScratch_;
    std::vector<std::uint64_t> trackedScratch_;
    std::vector<Ref<GameObject>> idleDisplays_;  // marker elements of dropped targets, hidden until reused
};

template <typename T>
T* UIRadarV3::MarkerPart(const RadarMarker& marker) {
    RectTransform* rect = marker.m_DisplayRect.Get();
    if (!rect) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        return &rect->gameObject();
    else
        return rect->GetComponent<Image>();
}

template <typename T>
std::unique_ptr<T*[]> UIRadarV3::GetRadarMarkersArray() const {
    if constexpr (!kMarkerPart<T>) {
        return nullptr;
    } else {
        auto parts = std::make_unique<T*[]>(m_Markers.size());
        for (size_t i = 0; i < m_Markers.size(); ++i) parts[i] = MarkerPart<T>(m_Markers[i]);
        return parts;
    }
}

template <typename T>
std::optional<std::vector<T*>> UIRadarV3::GetRadarMarkersList() const {
    if constexpr (!kMarkerPart<T>) {
        return std::nullopt;
    } else {
        std::vector<T*> parts;
        parts.reserve(m_Markers.size());
        for (const RadarMarker& marker : m_Markers) parts.push_back(MarkerPart<T>(marker));
        return parts;
    }
}

}  // namespace sb
