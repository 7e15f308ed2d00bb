// One city level played from its start to its result panel, headless, by one of two
// players: the attract mode's autopilot, or an idle player who never moves and only
// declines the video offers.  What the run measures is what a difficulty table prints.
#pragma once

#include <optional>

namespace sb::difficulty {

enum class Player { Autopilot, Idle };

struct CityResult {
    int level = 0;
    Player player = Player::Autopilot;
    bool won = false;
    float secondsToWin = 0;                  // game seconds from the start to the last target down
    float healthLeft = 0;                    // the gorilla's power on the result panel
    float damageTaken = 0;                   // every drop of power added up (smash bonuses not netted)
    std::optional<float> healthAfter60;      // power 60 game seconds in; none when knocked out before
    std::optional<float> knockedOutAt;       // game seconds at which the power ran out
};

// Plays level `level` (1 to 15) in a fresh world and store, seeded alike every time.
CityResult PlayCityLevel(int level, Player player);

}  // namespace sb::difficulty
