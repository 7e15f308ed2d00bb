// Loading scenes again and again keeps memory flat: nothing a scene made outlives it (the
// physics records of its bodies, the delayed calls of its components), and what is recorded
// for checks (logged lines, sound cues) keeps only its newest entries.
#include <malloc.h>

#include <cstddef>
#include <string>

#include "platform/engine/Scenes.h"
#include "platform/services/DebugLog.h"
#include "platform/services/Recorded.h"
#include "platform/services/SoundPlayer.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define SB_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SB_HEAP_FROM_SANITIZER 1
#endif
#endif
#ifdef SB_HEAP_FROM_SANITIZER
// The sanitizer's allocator counts for itself (declared here: GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace sb {
namespace {

// Bytes handed out by the allocator and not yet given back.
std::size_t HeapInUse() {
#ifdef SB_HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class SceneLoadMemory : public testing::GameTest {
protected:
    // Between a level and the menu, as a player who keeps starting a level and leaving it
    // (the sandbox: the city's own objects, fewer of them).
    static void LoadBackAndForth(int loads) {
        for (int i = 0; i < loads; ++i) {
            SceneManager::LoadScene(i % 2 ? "MainMenu" : "Sandbox");
            Frames(2);
        }
    }
    // What a script's `clear` forgets, so only what outlives scenes is measured.
    static void ForgetRecorded() {
        Debug::ClearCaptured();
        SoundPlayer::Instance()->ClearEvents();
    }
};

TEST_F(SceneLoadMemory, StaysFlatOverAThousandLoads) {
    // One round first, so every container (and the records' capacity between two clears)
    // is at the size a round needs.
    LoadBackAndForth(300);
    ForgetRecorded();
    const std::size_t settled = HeapInUse();
    for (int round = 1; round <= 3; ++round) {
        LoadBackAndForth(300);
        ForgetRecorded();
        // Before, a level and the menu kept a few hundred bytes a load.
        EXPECT_LE(HeapInUse(), settled + 2048) << "after " << round * 300 << " more loads";
    }
}

struct RecordCase {
    const char* name;
    void (*record)(int n);       // records entry n
    std::size_t (*size)();       // entries kept
    std::string (*last)();       // the newest entry kept
    std::string (*first)();      // the oldest entry kept
};
SB_PRINTABLE_CASE(RecordCase)

class RecordedForChecks : public testing::GameTest, public ::testing::WithParamInterface<RecordCase> {};

// A script still sees a line or cue of long ago within the record, and the record never
// passes its bound: the oldest half goes when it is full.
TEST_P(RecordedForChecks, KeepsTheNewestWithinItsBound) {
    const RecordCase& c = GetParam();
    Debug::ClearCaptured();
    SoundPlayer::Instance()->ClearEvents();
    for (int n = 0; n < static_cast<int>(kMaxRecorded); ++n) c.record(n);
    EXPECT_EQ(c.size(), kMaxRecorded);
    EXPECT_EQ(c.first(), "entry 0");
    for (int n = static_cast<int>(kMaxRecorded); n < static_cast<int>(kMaxRecorded) * 2; ++n) c.record(n);
    EXPECT_LE(c.size(), kMaxRecorded);
    EXPECT_GE(c.size(), kMaxRecorded / 2);
    EXPECT_EQ(c.last(), "entry " + std::to_string(kMaxRecorded * 2 - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordedForChecks,
    ::testing::Values(
        RecordCase{"LoggedLines", [](int n) { Debug::Log("entry " + std::to_string(n)); },
                   [] { return Debug::Captured().size(); }, [] { return Debug::Captured().back(); },
                   [] { return Debug::Captured().front(); }},
        RecordCase{"SoundCues", [](int n) { SoundPlayer::Instance()->PlaySound("entry " + std::to_string(n)); },
                   [] { return SoundPlayer::Instance()->Events().size(); },
                   [] { return SoundPlayer::Instance()->Events().back().clip; },
                   [] { return SoundPlayer::Instance()->Events().front().clip; }}),
    ::sb::testing::CaseName{});

}  // namespace
}  // namespace sb
