// How the level marks what the player looks for from afar, kept in one place: targets in
// gold (diamonds), threats — guards and anything else that shoots — in red and of their own
// shape (rings), on the screen radar, on the minimap and on the target beacons.  The scene
// sets it; an option that changes the look (a palette for colour-blind players) changes
// it here and every mark follows on the next frame.
#pragma once

#include <glm/vec4.hpp>

#include "gameplay/TargetBeacons.h"
#include "platform/engine/Binding.h"
#include "platform/packages/MiniMapView.h"
#include "radar/UIRadarV3.h"

namespace sb {

class MarkPalette : public Behaviour {
    SB_TYPE(MarkPalette, Behaviour)
public:
    glm::vec4 targetColour{1, 0.82f, 0.2f, 1};
    glm::vec4 threatColour{0.95f, 0.12f, 0.1f, 1};
    bool threatRing = true;  // threats drawn as rings; plain squares when false

    Ref<UIRadarV3> radar;
    Ref<MiniMapView> map;
    Ref<TargetBeacons> beacons;

    // After the radar has placed its markers: each takes the look of what it follows.
    void LateUpdate() override;

    static bool IsTarget(const GameObject& o);  // a marked target still standing
    static bool IsThreat(const GameObject& o);  // it shoots at the gorilla

    static void Bind(TypeBuilder<MarkPalette>& t);

private:
    void MarkRadar() const;
};

}  // namespace sb
