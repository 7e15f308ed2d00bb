// A radar on a 1280x720 screen watching objects tagged "Blip" through a
// camera at the origin that looks along +z, and ways to put a blip exactly
// where the camera sees a given view position.
#pragma once

#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "radar/UIRadarV3.h"
#include "support/EngineFixture.h"

namespace sb::testing {

inline constexpr const char* kBlip = "Blip";

class RadarTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
        GameObject& eye = Make("Main Camera");
        camera = &eye.AddComponent<Camera>();
        GameObject& canvas = Make("HUD");
        canvas.AddComponent<RectTransform>().Stretch();
        GameObject& element = Engine::Get().CreateObject("Radar", &canvas.transform());
        element.AddComponent<RectTransform>().Stretch();
        radar = &element.AddComponent<UIRadarV3>();
        radar->m_Tag = kBlip;
    }

    static GameObject& Blip(const std::string& name, glm::vec3 at) {
        GameObject& o = Engine::Get().CreateObject(name);
        o.SetTag(kBlip);
        o.transform().SetPosition(at);
        return o;
    }

    // The world point the camera shows at view position (vx, vy), `depth` ahead.
    glm::vec3 SeenAt(float vx, float vy, float depth) const {
        const float halfHeight = std::tan(glm::radians(camera->fieldOfView) * 0.5f) * depth;
        const float halfWidth = halfHeight * 1280.0f / 720.0f;
        return {(vx - 0.5f) * 2 * halfWidth, (vy - 0.5f) * 2 * halfHeight, depth};
    }

    UIRadarV3::RadarMarker& Marker(size_t i = 0) { return radar->m_Markers.at(i); }
    GameObject& Display(size_t i = 0) { return Marker(i).m_DisplayRect->gameObject(); }
    Image& MarkerImage(size_t i = 0) { return *Display(i).GetComponent<Image>(); }

    Camera* camera = nullptr;
    UIRadarV3* radar = nullptr;
};

}  // namespace sb::testing
