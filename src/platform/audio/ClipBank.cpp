#include "platform/audio/ClipBank.h"

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>

#include "platform/audio/ClipLevels.h"
#include "platform/audio/ImpactSounds.h"
#include "platform/audio/InterfaceSounds.h"
#include "platform/audio/SongFile.h"
#include "platform/audio/RoarSounds.h"
#include "platform/audio/VehicleSounds.h"
#include "platform/services/DataPaths.h"
#include "platform/services/DebugLog.h"

namespace sb::audio {
namespace {

struct Recipe {
    const char* name;  // the cue the game code asks for, spelled exactly as it spells it
    Clip (*synthesise)();  // null for note data (assets/music/<name>.song): the music and the jingles
    Bus bus;
    // Where the cue sits in the mix: for music the integrated loudness of its loop (LUFS),
    // for a one-shot the mean power of its loudest 100 ms (dB).
    float loudnessDb;
    bool ducksMusic;
};

// The mix, cue by cue: the big moments loudest, the background aircraft and the constant
// gunfire under them, the interface quietest; in the tower-defence game the frequent
// enemy-down pop softest.
constexpr Recipe kCatalogue[] = {
    {"Music1", nullptr, Bus::Music, -18.0f, false},
    {"Music2", nullptr, Bus::Music, -19.0f, false},
    {"Ingame", nullptr, Bus::Music, -20.0f, false},
    {"Button_Click", ButtonClick, Bus::Interface, -20.0f, false},
    {"Gorilla1", GorillaRoar, Bus::Effects, -12.0f, true},
    {"Gorilla2", GorillaGrowl, Bus::Effects, -12.0f, true},
    {"AirPlane", PlanePass, Bus::Effects, -20.0f, false},
    {"Helicopter", HelicopterChop, Bus::Effects, -20.0f, false},
    {"levelFailed", nullptr, Bus::Interface, -14.0f, true},
    {"Win", nullptr, Bus::Interface, -14.0f, true},
    {"Blast", Blast, Bus::Effects, -11.0f, true},
    {"Hit", Hit, Bus::Effects, -13.0f, false},
    {"BuildingColapse", BuildingCollapse, Bus::Effects, -12.0f, true},
    {"BulletEffect", Gunshot, Bus::Effects, -19.0f, false},
    {"TDMenuMusic", nullptr, Bus::Music, -19.0f, false},
    {"TDLevelMusic", nullptr, Bus::Music, -17.0f, false},
    {"TDBuild", nullptr, Bus::Interface, -17.0f, false},
    {"TDUpgrade", nullptr, Bus::Interface, -17.0f, false},
    {"TDSell", nullptr, Bus::Interface, -18.0f, false},
    {"TDEnemyDown", nullptr, Bus::Effects, -20.0f, false},
    {"TDLifeLost", nullptr, Bus::Effects, -14.0f, false},
    {"TDWaveStart", nullptr, Bus::Effects, -15.0f, false},
    {"TDWin", nullptr, Bus::Interface, -14.0f, true},
    {"TDGameOver", nullptr, Bus::Interface, -14.0f, true},
};

// No sample of a clip comes closer to full scale than this (-3 dB); the master limiter
// takes care of clips that land on top of each other.
constexpr float kClipPeak = 0.708f;
// One-shots fade in over a few milliseconds, quick enough to keep their punch; music loops
// join end to start and are left whole.
constexpr double kFadeInSeconds = 0.002, kFadeOutSeconds = 0.01;
// A jingle's notes ring out into silence; a one-shot ends where its ringing drops this far
// under its peak, so it does not hold a voice for nothing.
constexpr float kSilenceBelowPeakDb = -48.0f;

Clip Prepare(const Recipe& recipe, Clip clip) {
    clip.bus = recipe.bus;
    clip.ducksMusic = recipe.ducksMusic;
    if (recipe.bus == Bus::Music) {
        MatchIntegratedLoudness(clip, recipe.loudnessDb, kClipPeak);
    } else {
        TrimSilentTail(clip, kSilenceBelowPeakDb);
        FadeEdges(clip, kFadeInSeconds, kFadeOutSeconds);
        MatchLoudness(clip, recipe.loudnessDb, kClipPeak);
    }
    return clip;
}

std::string SongPath(const char* cue) { return DataPaths::Asset(std::string("music/") + cue + ".song"); }

bool IsNoteData(const Recipe& recipe) { return recipe.synthesise == nullptr; }
bool IsMusic(const Recipe& recipe) { return IsNoteData(recipe) && recipe.bus == Bus::Music; }
bool IsJingleOrCue(const Recipe& recipe) { return IsNoteData(recipe) && recipe.bus != Bus::Music; }

// The note data of one kind, one song after another on one renderer (a soundfont loads
// once for them all), in catalogue order.
std::vector<std::optional<Clip>> RenderSongs(std::unique_ptr<SongRenderer> renderer, bool (*ofKind)(const Recipe&)) {
    std::vector<std::optional<Clip>> songs;
    if (!renderer) return songs;
    for (const Recipe& recipe : kCatalogue) {
        if (!ofKind(recipe)) continue;
        SongResult loaded = LoadSong(SongPath(recipe.name));
        if (!loaded.song) Debug::Error(loaded.error + "; the song \"" + recipe.name + "\" stays silent");
        songs.push_back(loaded.song ? std::optional(Prepare(recipe, renderer->Render(*loaded.song))) : std::nullopt);
    }
    return songs;
}

}  // namespace

ClipBank::ClipBank(const RendererMaker& makeRenderer) {
    // Each clip is independent and seeds its own noise, so they are made side by side:
    // the start-up wait is the longest job rather than the sum of them all.  The music and
    // the short note data (jingles, cues) go on two renderers of their own.
    std::unique_ptr<SongRenderer> musicRenderer = makeRenderer();
    std::unique_ptr<SongRenderer> cueRenderer = musicRenderer ? musicRenderer->Another() : nullptr;
    auto music = std::async(std::launch::async, RenderSongs, std::move(musicRenderer), IsMusic);
    auto cues = std::async(std::launch::async, RenderSongs, std::move(cueRenderer), IsJingleOrCue);
    std::vector<std::future<Clip>> effects;
    for (const Recipe& recipe : kCatalogue)
        if (recipe.synthesise)
            effects.push_back(std::async(std::launch::async, [&recipe] { return Prepare(recipe, recipe.synthesise()); }));
    std::vector<std::optional<Clip>> pieces = music.get(), shortSongs = cues.get();
    auto nextEffect = effects.begin();
    auto nextPiece = pieces.begin(), nextShort = shortSongs.begin();
    for (const Recipe& recipe : kCatalogue) {
        std::optional<Clip> clip;
        if (!IsNoteData(recipe)) clip = (nextEffect++)->get();
        else if (IsMusic(recipe)) clip = nextPiece != pieces.end() ? std::move(*nextPiece++) : std::nullopt;
        else clip = nextShort != shortSongs.end() ? std::move(*nextShort++) : std::nullopt;
        if (clip) Add(recipe.name, std::move(*clip));
    }
}

const Clip* ClipBank::Find(std::string_view name) const {
    const auto found = clips_.find(name);
    return found != clips_.end() ? &found->second : nullptr;
}

void ClipBank::Add(std::string name, Clip clip) {
    names_.push_back(name);
    clips_.emplace(std::move(name), std::move(clip));
}

}  // namespace sb::audio
