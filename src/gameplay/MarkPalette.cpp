#include "gameplay/MarkPalette.h"

#include "gameplay/Turret.h"
#include "platform/packages/MapMarker.h"
#include "platform/packages/ShooterKitSoldier.h"
#include "platform/ui/Image.h"

namespace sb {

SB_REGISTER(MarkPalette)

void MarkPalette::Bind(TypeBuilder<MarkPalette>& t) {
    t.SB_FIELD(targetColour).SB_FIELD(threatColour).SB_FIELD(threatRing).SB_FIELD(radar).SB_FIELD(map).SB_FIELD(beacons);
}

bool MarkPalette::IsTarget(const GameObject& o) {
    const MapMarker* marker = o.GetComponent<MapMarker>();
    return marker && marker->enabled() && marker->HasIcon();
}

bool MarkPalette::IsThreat(const GameObject& o) {
    return o.GetComponent<Turret>() != nullptr || o.GetComponent<ShooterKitSoldier>() != nullptr;
}

// Handed on every frame: a few fields, and a change of palette shows at once.
void MarkPalette::LateUpdate() {
    if (MiniMapView* m = map.Get()) {
        m->iconColour = targetColour;
        m->threatColour = threatColour;
        m->threatRing = threatRing;
    }
    if (TargetBeacons* b = beacons.Get()) b->colour = targetColour;
    MarkRadar();
}

// The radar fades and scales its markers by distance; only their hue and shape are set here,
// so a marker keeps the strength the radar gave it.  Whatever is neither keeps the radar's own.
void MarkPalette::MarkRadar() const {
    const UIRadarV3* r = radar.Get();
    if (!r) return;
    for (const UIRadarV3::RadarMarker& marker : r->m_Markers) {
        const GameObject* followed = marker.m_Target.Get();
        RectTransform* rect = marker.m_DisplayRect.Get();
        Image* image = rect ? rect->GetComponent<Image>() : nullptr;
        if (!followed || !image) continue;
        const bool threat = IsThreat(*followed);
        image->ring = threat && threatRing;
        if (threat) image->color = {glm::vec3(threatColour), image->color.a};
        else if (IsTarget(*followed)) image->color = {glm::vec3(targetColour), image->color.a};
    }
}

}  // namespace sb
