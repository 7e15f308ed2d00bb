// A small level for watching again: played after a menu scene that draws
// random numbers and holds a key into the level, with a lasting object the
// level changes, coins paid into the store on J, a sound on each smash and a
// tune while it runs.  Frames run through the watcher, as the program's do.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "platform/engine/Binding.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
#include "platform/replay/InputFeed.h"
#include "platform/replay/Rewatch.h"
#include "support/EngineFixture.h"

namespace sb {

// Outlives scene loads, like the ads manager: made by the first level that finds none.
class RewatchKeeper : public Behaviour {
    SB_TYPE(RewatchKeeper, Behaviour)
public:
    int levelsStarted = 0;
    static void Bind(TypeBuilder<RewatchKeeper>& t) { t.SB_FIELD(levelsStarted); }
};

// Drifts by the random numbers and the stick; J pays 100 coins and notes how
// many fixed steps have run (which the clock's carry decides).
class RewatchWalker : public Behaviour {
    SB_TYPE(RewatchWalker, Behaviour)
public:
    int smashes = 0;
    int fixedSteps = 0;
    int fixedStepsAtSmash = 0;
    void Start() override;
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override;
    static void Bind(TypeBuilder<RewatchWalker>& t) {
        t.SB_FIELD(smashes).SB_FIELD(fixedSteps).SB_FIELD(fixedStepsAtSmash);
    }
};

// Counts level starts in a value nothing keeps: a level that reads it is not
// repeatable, and its watch must say so.
class RewatchForgetful : public Behaviour {
    SB_TYPE(RewatchForgetful, Behaviour)
public:
    int startsSeen = 0;
    void Start() override;
    static void Bind(TypeBuilder<RewatchForgetful>& t) { t.SB_FIELD(startsSeen); }
};

namespace replay {

class RewatchFixture : public sb::testing::GameTest {
public:
    static inline bool forgetfulLevel = false;  // the level also holds a RewatchForgetful

    void SetUp() override;
    void TearDown() override;
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) Rewatch::Get().Frame(1.0f / 60.0f);
    }
    static void Press(const char* key) {
        InputFeed::Key(key, true);
        Run(1);
        InputFeed::Key(key, false);
    }
    // The menu for a while, then the level: walk, smash twice, stand.
    static void PlayTheLevelAfterTheMenu();
    // REPLAY, and frames until the watch is over.
    static void WatchToTheEnd();
    static int Smashes();
    // A logged line equal to `pattern`, or starting with it when it ends in '*'.
    static bool Logged(std::string_view pattern);
};

}  // namespace replay
}  // namespace sb
