// Watching a level again (the small level of RewatchFixture): watched from
// its start, it must end where it ended and leave the store as it was.
#include "platform/replay/Rewatch.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/packages/AdSimulation.h"
#include "platform/replay/Recorder.h"
#include "platform/replay/RewatchFixture.h"
#include "platform/replay/StateDigest.h"
#include "platform/replay/Take.h"
#include "platform/services/SoundPlayer.h"
#include "support/CaseNames.h"

namespace sb::replay {
namespace {

using RewatchTest = RewatchFixture;

// Two smashes at 100 coins each take the store from 1000 to 1200, which gives the figures below.
// During the watch the store goes back to 1000 and climbs again, so a total of 1200 afterwards
// shows that the watched payments were not added on top of the played ones.
TEST_F(RewatchTest, AWatchedLevelEndsWhereItEndedAndLeavesTheStoreAsItWas) {
    PlayTheLevelAfterTheMenu();
    ASSERT_EQ(Smashes(), 2);
    ASSERT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1200);
    ASSERT_EQ(FindObjectOfType<RewatchKeeper>()->levelsStarted, 1);

    // Asking starts nothing by itself; the watch begins inside the next frame, so a frame must run
    // before watching() can be true.
    Rewatch::Get().Request();
    Run(1);  // the frame that asked, then the level again from its start
    ASSERT_TRUE(Rewatch::Get().watching());
    EXPECT_EQ(Smashes(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000) << "the playback reads the level's first values";
    // Thirty frames reach past the first J press but stop short of the second, hence one smash and
    // 1000 + 100 coins.
    Run(30);
    EXPECT_EQ(Smashes(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1100);
    // The bound of 100 frames turns a watch that never ends into a failed assertion below instead
    // of a test that hangs.
    for (int guard = 0; guard < 100 && Rewatch::Get().watching(); ++guard) Run(1);

    ASSERT_FALSE(Rewatch::Get().watching());
    const auto& last = Rewatch::Get().lastWatch();
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(last->Matched());
    EXPECT_EQ(last->watched, last->played);
    EXPECT_EQ(StateDigest(), last->played) << "the store's digest is the player's again";
    EXPECT_EQ(Smashes(), 2);
    // This object outlives scene loads, so starting the level again finds the same one. Unless its
    // value from the level's start is restored first, the second start would count it up to 2.
    EXPECT_EQ(FindObjectOfType<RewatchKeeper>()->levelsStarted, 1) << "the lasting object's start value came back";
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1200) << "paid once";
    EXPECT_TRUE(Logged("Replay: RewatchTestLevel watched to its end; back where it was*"));
}

// The store is changed between two watches of one take. The second watch must still start from the
// level's first values, and afterwards hand back the store as it stood when that watch was asked
// for, with Count at 10.
TEST_F(RewatchTest, EveryWatchOfTheSameTakeEndsAlike) {
    PlayTheLevelAfterTheMenu();
    WatchToTheEnd();
    Run(5);  // the result panel stays up a while
    PlayerPrefs::SetInt("Count", 10);  // a button on the panel writes the store
    WatchToTheEnd();
    EXPECT_TRUE(Rewatch::Get().lastWatch()->Matched());
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1200);
}

TEST_F(RewatchTest, TwiceTheSpeedRunsTwoRecordedFramesInEachAndSkippingRunsManyMore) {
    PlayTheLevelAfterTheMenu();
    Rewatch::Get().Request();
    Run(1);
    // Game frames are counted from here, after the frame that started the watch. Three calls at
    // normal speed give 3, and three more at double speed give 3 + 3 * 2 = 9.
    const std::uint64_t start = Time::frameCount();
    Run(3);
    EXPECT_EQ(Time::frameCount() - start, 3u);
    Rewatch::Get().SetSpeed(2);
    Run(3);
    EXPECT_EQ(Time::frameCount() - start, 9u);
    // A speed of 7 is not taken up; the watch stays at 2.
    Rewatch::Get().SetSpeed(7);
    EXPECT_EQ(Rewatch::Get().speed(), 2);
    // Skipping also takes effect in the next frame, and that single call runs the rest of the
    // level and closes the watch.
    Rewatch::Get().SkipToEnd();
    Run(1);
    EXPECT_FALSE(Rewatch::Get().watching()) << "the level's frames are fewer than a skipping frame runs";
    EXPECT_TRUE(Rewatch::Get().lastWatch()->Matched());
}

TEST_F(RewatchTest, ALevelReadingWhatNothingKeepsIsToldApart) {
    // Set before the level is played, because the flag decides what the level holds when it is
    // built.
    forgetfulLevel = true;
    PlayTheLevelAfterTheMenu();
    WatchToTheEnd();
    const auto& last = Rewatch::Get().lastWatch();
    // The count of starts is higher the second time, so the two digests differ. That mismatch must
    // be reported without harming the store, which is why storeKept and the coins are checked
    // separately from Matched().
    EXPECT_NE(last->watched, last->played);
    EXPECT_FALSE(last->Matched());
    EXPECT_TRUE(last->storeKept);
    EXPECT_TRUE(Logged("replay: the watched RewatchTestLevel ended in state *"));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1200);
}

TEST_F(RewatchTest, APressMetAgainWhileWatchingStartsNoSecondWatch) {
    PlayTheLevelAfterTheMenu();
    Rewatch::Get().Request();
    Run(1);
    Rewatch::Get().Request();  // the recorded REPLAY press, played back
    for (int guard = 0; guard < 100 && Rewatch::Get().watching(); ++guard) Run(1);
    // Two frames more, since a request remembered from during the watch would start the next watch
    // here.
    Run(2);
    EXPECT_FALSE(Rewatch::Get().watching());
}

// What reaches the speakers.
struct HeardSound : SoundBackend {
    // Calls in the order they arrive, each with a word in front, so a test can compare sounds,
    // tune starts and tune stops in one list.
    std::vector<std::string> heard;
    void PlaySound(std::string_view clip) override { heard.push_back("sound " + std::string(clip)); }
    void PlayMusic(std::string_view clip) override { heard.push_back("music " + std::string(clip)); }
    void StopMusic(std::string_view clip) override { heard.push_back("stop " + std::string(clip)); }
    void SetVolumes(float, float) override {}
};

TEST_F(RewatchTest, WatchingSoundsAsPlayingDidButSkippingGoesUnheardUntilTheEnd) {
    HeardSound speakers;
    // The player is given a pointer to a local object, so the backend is set to nullptr at the end
    // of the test, before that object goes away.
    SoundPlayer::Instance()->SetBackend(&speakers);
    PlayTheLevelAfterTheMenu();
    Rewatch::Get().Request();
    Run(1);
    // Drops what was heard from the playing and from the frame that restarted the level; the next
    // check then covers the watched frames alone.
    speakers.heard.clear();
    // Far enough for the first smash and not the second, which is left for the skipping part.
    Run(26);
    EXPECT_EQ(speakers.heard, (std::vector<std::string>{"sound Smash"})) << "the tunes play on";
    speakers.heard.clear();
    Rewatch::Get().SkipToEnd();
    Run(1);
    ASSERT_FALSE(Rewatch::Get().watching());
    // Both tunes are stopped before either is started again, and the order of the list is part of
    // the check. A "sound Smash" here would mean the skipped frames were heard.
    EXPECT_EQ(speakers.heard, (std::vector<std::string>{"stop MenuTune", "stop LevelTune", "music MenuTune",
                                                        "music LevelTune"}))
        << "the second smash is not heard; the tunes playing at the end are taken up again";
    EXPECT_EQ(SoundPlayer::Instance()->Backend(), &speakers);
    SoundPlayer::Instance()->SetBackend(nullptr);
}

// A situation in which watching is refused. The arranging step is a plain function pointer, so its
// lambda can capture nothing, and the warning may end in '*' to match only the start of a line.
struct Refusal {
    const char* name;
    void (*arrange)();
    const char* warning;
};
// A case is told by its name and its warning (its setting-up is code).
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name << " (\"" << r.warning << "\")"; }

class RewatchRefusals : public RewatchTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RewatchRefusals, NothingIsWatchedAndTheGameGoesOn) {
    GetParam().arrange();
    const std::uint64_t before = Time::frameCount();
    EXPECT_FALSE(Rewatch::Get().CanWatch());
    Rewatch::Get().Request();
    Run(1);
    EXPECT_FALSE(Rewatch::Get().watching());
    // The refused request must not cost or add a frame: the one call still advances the game by
    // exactly one.
    EXPECT_EQ(Time::frameCount(), before + 1);
    EXPECT_TRUE(Logged(GetParam().warning));
}

const Refusal kRefusals[] = {
    {"ASceneThatIsNotALevel",
     [] {
         SceneManager::LoadScene("RewatchTestMenu");
         RewatchTest::Run(3);
     },
     "replay: there is no whole recording of RewatchTestMenu to watch"},
    {"ARecordedSessionPlayingBack",
     [] {
         RewatchTest::PlayTheLevelAfterTheMenu();
         // A whole take exists by now, so the refusal comes from this switch and not from a
         // missing recording.
         Rewatch::Get().SetWatchingAllowed(false);
     },
     "replay: a recorded session is playing back*"},
};
INSTANTIATE_TEST_SUITE_P(Cases, RewatchRefusals, ::testing::ValuesIn(kRefusals), ::sb::testing::CaseName{});

TEST_F(RewatchTest, ATakePastItsBoundIsDroppedAndSaysSo) {
    StartState start;
    start.scene = "Level";
    // A bound of 64 bytes. Written out as text, the first append is 30 characters and the second
    // 47, together 77.
    Take take(start, 64);
    EXPECT_TRUE(take.Append("key J down\nframe 0.0166666675\n"));
    EXPECT_FALSE(take.Append("key J up\nframe 0.0166666675\nframe 0.0166666675\n"));
    EXPECT_TRUE(take.overflowed());
    // Once the bound is passed the take stays closed, even to a single short frame.
    EXPECT_FALSE(take.Append("frame 0.0166666675\n"));
    EXPECT_TRUE(Logged("replay: the recording of Level passed *"));
    std::string error;
    const auto steps = take.Steps(error);
    ASSERT_TRUE(steps.has_value()) << error;
    // Nothing is left, not even the first append that was accepted. Reading the steps still
    // succeeds, so a caller must tell a dropped take by overflowed() and not by an error.
    EXPECT_TRUE(steps->empty());
}

// The window plays a video for seconds where a headless run plays it for none: a session
// and a level's take say how long theirs played, so they play back alike anywhere.
TEST_F(RewatchTest, ASessionAndATakeNoteHowLongTheirVideosPlay) {
    // Set before the session starts and before the level is played, since both note the length at
    // their beginning.
    ASSERT_TRUE(AdSimulation::SetVideoLength(5));
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "videos.sbr").string();
    std::string error;
    ASSERT_TRUE(Recorder::Get().Start(path, Recorder::CurrentHeader("test", 1, ""), error)) << error;
    PlayTheLevelAfterTheMenu();
    Recorder::Get().Stop();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("begin\nads length 5\n"), std::string::npos) << text.str().substr(0, 400);
    ASSERT_NE(Rewatch::Get().take(), nullptr);
    const auto steps = Rewatch::Get().take()->Steps(error);
    ASSERT_TRUE(steps.has_value()) << error;
    ASSERT_FALSE(steps->empty());
    EXPECT_EQ(steps->front().line, "ads length 5");
    std::filesystem::remove(path);
    // The length is shared state that outlasts this test, so it goes back to zero.
    AdSimulation::SetVideoLength(0);
}

// A session recorded into a file while a level is watched holds only its own
// frames: the watched ones are not the session's.
TEST_F(RewatchTest, ASessionRecordingLeavesTheWatchedFramesOut) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "watched.sbr").string();
    std::string error;
    ASSERT_TRUE(Recorder::Get().Start(path, Recorder::CurrentHeader("test", 1, ""), error)) << error;
    PlayTheLevelAfterTheMenu();
    WatchToTheEnd();
    Run(3);
    Recorder::Get().Stop();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    std::size_t frames = 0;
    // The newline in the pattern limits the count to lines that begin with the word, and searching
    // from at + 1 moves past the match just found.
    for (std::size_t at = body.find("\nframe "); at != std::string::npos; at = body.find("\nframe ", at + 1)) ++frames;
    // 37 + 2 + 21 + 1 + 15 + 1 + 10 played, the frame that asked, 3 after.
    EXPECT_EQ(frames, 91u);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace sb::replay
