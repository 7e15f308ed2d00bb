// What a scene's start depends on beyond the scene itself: the seed drawn for
// it, the screen size, the store's values, the clock, what the input devices
// hold, and the registered fields of the objects that outlive scene loads.
// Captured between frames just as the scene starts, and restored just after
// the same scene has been built again, so the recorded stretch of play that
// followed can run once more from the same point.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Value.h"
#include "platform/replay/ReplayFile.h"

namespace sb::replay {

struct StartState {
    // A component of an object that outlives scene loads, and its registered fields.
    struct KeptComponent {
        std::string object;  // the object's name
        std::string type;
        std::vector<std::pair<std::string, Value>> fields;
    };

    std::string scene;
    std::uint32_t seed = 1;
    int screenWidth = 1280, screenHeight = 720;
    std::vector<StoredValue> store;
    Time::State clock;
    double fixedCarry = 0;
    Input::Held input;
    std::vector<KeptComponent> kept;  // oldest object first
};

// Reseeds the game's random numbers with `seed`, then reads everything else.
StartState CaptureStart(const std::string& scene, std::uint32_t seed);
// Writes it all back, the store's values into whichever store is open (the
// caller opens a stand-in first).  A kept object that is gone is named in a
// warning; its fields are skipped.
void RestoreStart(const StartState& start);

}  // namespace sb::replay
