// The minimap package's target marker.  Game rules: when it starts it sets
// the time scale to 1; when its object is destroyed and its icon exists, it
// pays the level (a hook the level controller installs) and destroys the icon.
// A marker without an icon gets one at start: an object of its own named
// "<name> icon" at the target's position.
#pragma once

#include <functional>

#include "platform/engine/Binding.h"

namespace sb {

class MapMarker : public Behaviour {
    SB_TYPE(MapMarker, Behaviour)
public:
    Ref<GameObject> icon;  // the minimap icon; created at start when none is set
    void Start() override;
    void OnDestroy() override;

    // What a destroyed target pays; set once by the game (the level controller).
    static void SetTargetDestroyedHandler(std::function<void(MapMarker&)> handler);
    static void Bind(TypeBuilder<MapMarker>& t);

    // Whether its icon is still there (not destroyed, nor on its way out).
    bool HasIcon() const;
};

}  // namespace sb
