// The sound player: its cue log, the music start and stop rules, clamped volumes, what the
// backend hears, and callers that find no player.
#include "platform/services/SoundPlayer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sb {
namespace {

// Writes down every call as one readable line.
class RecordingBackend : public SoundBackend {
public:
    // The words match those of Describe, so one expected list can serve for both the cue log and
    // the backend.
    void PlaySound(std::string_view clip) override { calls.push_back("sound " + std::string(clip)); }
    void PlayMusic(std::string_view clip) override { calls.push_back("music " + std::string(clip)); }
    void StopMusic(std::string_view clip) override { calls.push_back("stop " + std::string(clip)); }
    void SetVolumes(float sound, float music) override {
        // to_string prints six decimals, so 0.4f reads "0.400000" and its tiny rounding error does
        // not show in the comparisons.
        calls.push_back("volumes " + std::to_string(sound) + " " + std::to_string(music));
    }
    std::vector<std::string> calls;
};

class SoundPlayerTest : public ::testing::Test {
protected:
    // The player outlives each test, so every test starts by putting it back to a known state. It
    // must exist before Instance is asked for it, since Instance gives null otherwise. Attaching
    // the backend sends it the current volumes, so its list is cleared last.
    void SetUp() override {
        SoundPlayer::SetExists(true);
        player_ = SoundPlayer::Instance();
        player_->SetBackend(nullptr);
        player_->Reset();
        player_->SetBackend(&backend_);
        backend_.calls.clear();
    }
    // backend_ goes with the fixture while the player lives on, so it is detached before the
    // player could call it again.
    void TearDown() override {
        player_->SetBackend(nullptr);
        player_->Reset();
    }

    SoundPlayer* player_ = nullptr;
    RecordingBackend backend_;
};

using Kind = SoundEvent::Kind;

// Any kind that is neither a sound nor a music start is written as a stop.
std::vector<std::string> Describe(const std::vector<SoundEvent>& events) {
    std::vector<std::string> lines;
    for (const SoundEvent& e : events)
        lines.push_back((e.kind == Kind::Sound        ? "sound "
                         : e.kind == Kind::MusicStart ? "music "
                                                      : "stop ") +
                        e.clip);
    return lines;
}

TEST_F(SoundPlayerTest, RecordsEveryCueInOrderAndForwardsIt) {
    player_->PlayMusic("Music2");
    player_->StopMusic("Music2");
    player_->PlayMusic("Music1");
    player_->PlaySound("Click");
    player_->PlaySound("Click");

    // No cue here is redundant, so the log and the backend agree. The second click counts as well:
    // sounds, unlike music, may repeat.
    const std::vector<std::string> expected = {"music Music2", "stop Music2", "music Music1", "sound Click",
                                               "sound Click"};
    EXPECT_EQ(Describe(player_->Events()), expected);
    EXPECT_EQ(backend_.calls, expected);
    player_->ClearEvents();
    EXPECT_TRUE(player_->Events().empty());
    EXPECT_TRUE(player_->IsMusicPlaying("Music1")) << "clearing the log stops nothing";
}

TEST_F(SoundPlayerTest, MusicStartsOnceAndStopsOnlyWhenItPlays) {
    player_->PlayMusic("Music1");
    player_->PlayMusic("Music1");  // the selection page after the main menu
    // Music2 is not playing, so this stop is logged but goes no further.
    player_->StopMusic("Music2");  // the main menu coming back from a level
    EXPECT_TRUE(player_->IsMusicPlaying("Music1"));
    EXPECT_FALSE(player_->IsMusicPlaying("Music2"));

    // Starting one piece does not end another: Music1 plays on until its own stop, which is why
    // the backend still hears that stop after Ingame has begun.
    player_->PlayMusic("Ingame");
    player_->StopMusic("Music1");
    EXPECT_FALSE(player_->IsMusicPlaying("Music1"));
    EXPECT_TRUE(player_->IsMusicPlaying("Ingame"));

    // The log keeps all five calls as they were made; the backend gets only the three that changed
    // something.
    EXPECT_EQ(Describe(player_->Events()),
              (std::vector<std::string>{"music Music1", "music Music1", "stop Music2", "music Ingame",
                                        "stop Music1"}));
    EXPECT_EQ(backend_.calls, (std::vector<std::string>{"music Music1", "music Ingame", "stop Music1"}))
        << "the backend neither restarts playing music nor stops silent music";
}

TEST_F(SoundPlayerTest, VolumesAreClampedAndForwarded) {
    struct Case { float given, kept; };
    // Values below the range go to 0 and values above it to 1. NAN compares false with both
    // bounds, yet must still end at 0, while INFINITY ends at 1.
    const Case cases[] = {{0.f, 0.f},   {0.25f, 0.25f}, {1.f, 1.f},     {-0.5f, 0.f},
                          {1.7f, 1.f}, {NAN, 0.f},     {INFINITY, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        player_->SetSoundVolume(c.given);
        // Sets the music to a value no case uses: the sound volume must not follow it, and the
        // music volume has to change again below.
        player_->SetMusicVolume(0.5f);
        EXPECT_EQ(player_->GetSoundVolume(), c.kept);
        player_->SetMusicVolume(c.given);
        EXPECT_EQ(player_->GetMusicVolume(), c.kept);
        // Both volumes are now the kept one: for 1.7 the backend hears "volumes 1.000000
        // 1.000000".
        EXPECT_EQ(backend_.calls.back(), "volumes " + std::to_string(c.kept) + " " + std::to_string(c.kept));
    }
    EXPECT_TRUE(player_->Events().empty()) << "volume changes are not cues";
}

TEST_F(SoundPlayerTest, ThePlayersLevelsScaleWhatTheSwitchLetsThrough) {
    // What the backend hears is volume times level; the switch's volumes read back unchanged.
    struct Case { const char* name; float sound, music, effectsLevel, musicLevel; const char* heard; };
    const Case cases[] = {
        {"switch on, sliders down", 1.f, 1.f, 0.4f, 0.7f, "volumes 0.400000 0.700000"},
        {"switch off, sliders up", 0.f, 0.f, 1.f, 1.f, "volumes 0.000000 0.000000"},
        {"switch off, sliders down", 0.f, 0.f, 0.4f, 0.7f, "volumes 0.000000 0.000000"},
        {"sliders out of range", 1.f, 1.f, -2.f, NAN, "volumes 0.000000 0.000000"},
    };
    for (const Case& c : cases) {
        player_->SetSoundVolume(c.sound);
        player_->SetMusicVolume(c.music);
        // Music comes first here, while the case lists effects first. With both volumes at 1,
        // effects 0.4 and music 0.7 give "volumes 0.400000 0.700000", because the backend is told
        // sound before music.
        player_->SetLevels(c.musicLevel, c.effectsLevel);
        EXPECT_EQ(backend_.calls.back(), c.heard) << c.name;
        // The switch reads its own volume back, not the product: 1 stays 1 though the backend
        // heard 0.4.
        EXPECT_EQ(player_->GetSoundVolume(), c.sound) << c.name;
        EXPECT_EQ(player_->GetMusicVolume(), c.music) << c.name;
    }
    // The last case left both levels silent; Reset puts them back to full.
    player_->Reset();
    EXPECT_EQ(player_->MusicLevel(), 1.f);
    EXPECT_EQ(player_->EffectsLevel(), 1.f);
}

TEST_F(SoundPlayerTest, CuesAreSkippedWhenNoPlayerExists) {
    SoundPlayer::SetExists(false);
    int cuesPlayed = 0;
    // The way a caller is meant to play a cue: a null player skips the block.
    if (SoundPlayer* player = SoundPlayer::Instance()) {
        player->PlayMusic("Music2");
        ++cuesPlayed;
    }
    EXPECT_EQ(cuesPlayed, 0);
    SoundPlayer::SetExists(true);
    // The same player comes back, and it has recorded nothing from the time it was away.
    EXPECT_EQ(SoundPlayer::Instance(), player_);
    EXPECT_TRUE(player_->Events().empty());
    EXPECT_TRUE(backend_.calls.empty());
}

TEST_F(SoundPlayerTest, ResetSilencesTheBackendAndKeepsIt) {
    player_->SetSoundVolume(0.f);
    player_->PlayMusic("Ingame");
    // Music is playing when the player goes and returns. The stop that Reset sends below shows
    // that it was not forgotten meanwhile.
    SoundPlayer::SetExists(false);
    SoundPlayer::SetExists(true);
    backend_.calls.clear();

    player_->Reset();
    // The backend is told to stop what was playing and then gets full volume back, up from the 0
    // set above.
    EXPECT_EQ(backend_.calls, (std::vector<std::string>{"stop Ingame", "volumes 1.000000 1.000000"}));
    EXPECT_FALSE(player_->IsMusicPlaying("Ingame"));
    EXPECT_TRUE(player_->Events().empty());
    EXPECT_EQ(player_->GetSoundVolume(), 1.f);

    SoundPlayer::SetExists(false);
    // Reset alone brings the player back, with no call to SetExists(true), and the backend is
    // still attached for the click that follows.
    player_->Reset();
    EXPECT_NE(SoundPlayer::Instance(), nullptr);
    player_->PlaySound("Click");
    EXPECT_EQ(backend_.calls.back(), "sound Click");
}

TEST_F(SoundPlayerTest, ANewBackendHearsTheCurrentVolumesAndMusic) {
    player_->SetMusicVolume(0.f);
    player_->PlayMusic("Music1");
    RecordingBackend mixer;
    player_->SetBackend(&mixer);
    // A new backend gets the volumes before the music, so muted music does not start out loud.
    EXPECT_EQ(mixer.calls, (std::vector<std::string>{"volumes 1.000000 0.000000", "music Music1"}));
    // mixer is a local, so it is detached before it goes out of scope.
    player_->SetBackend(nullptr);
    player_->PlaySound("Click");  // recorded only
    EXPECT_EQ(Describe(player_->Events()).back(), "sound Click");
    // Still the two calls from attaching: neither the detaching nor the later click reached it.
    EXPECT_EQ(mixer.calls.size(), 2u);
}

}  // namespace
}  // namespace sb
