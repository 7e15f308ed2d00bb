#include "platform/audio/SoundfontRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/audio/Synth.h"
#include "platform/services/DebugLog.h"

namespace sb::audio {
namespace {

// Where Debian's General MIDI soundfont packages put their files, smallest first.
constexpr const char* kSoundfonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/default.sf2",
};

constexpr int kDrumChannel = 9;  // General MIDI's percussion channel
constexpr int kChannels = 16;
constexpr std::size_t kMaxBlock = 4096;
constexpr std::size_t kSynthBlock = 64;

// FluidSynth's own messages go to the debug level: a failure it reports reaches the player
// once, as our warning about the music.
void ForwardLog(int level, const char* message, void*) {
    if (level <= FLUID_WARN) Debug::Log(Debug::Level::Debug, std::string("FluidSynth: ") + message);
}

void QuietenFluidSynth() {
    static const bool done = [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, ForwardLog, nullptr);
        return true;
    }();
    (void)done;
}

struct Event {
    std::size_t frame;
    bool on;
    int channel, key, velocity;
};

}  // namespace

struct SoundfontRenderer::Synth {
    std::string path;
    fluid_settings_t* settings = nullptr;
    // Holds the soundfont for as long as the renderer lives: FluidSynth keeps a loaded
    // soundfont's samples in memory while any synthesiser uses it, so each song's own
    // synthesiser finds them there instead of reading the file again.
    fluid_synth_t* keeper = nullptr;

    ~Synth() {
        if (keeper) delete_fluid_synth(keeper);
        if (settings) delete_fluid_settings(settings);
    }

    // A synthesiser with the soundfont, in its first state; null when it cannot load.
    fluid_synth_t* Fresh() const {
        fluid_synth_t* synth = new_fluid_synth(settings);
        if (synth && fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED) return synth;
        if (synth) delete_fluid_synth(synth);
        return nullptr;
    }
};

std::unique_ptr<SoundfontRenderer> SoundfontRenderer::Load(std::string& why) {
    if (const char* chosen = std::getenv("SILVERBACK_SOUNDFONT"); chosen && *chosen) return LoadFile(chosen, why);
    for (const char* path : kSoundfonts) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return LoadFile(path, why);
    }
    why = "No General MIDI soundfont found (install timgm6mb-soundfont or fluid-soundfont-gm)";
    return nullptr;
}

std::unique_ptr<SoundfontRenderer> SoundfontRenderer::LoadFile(const std::string& path, std::string& why) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        why = "No soundfont at " + path;
        return nullptr;
    }
    QuietenFluidSynth();
    auto synth = std::make_unique<Synth>();
    synth->settings = new_fluid_settings();
    if (!synth->settings) {
        why = "FluidSynth could not start";
        return nullptr;
    }
    fluid_settings_setnum(synth->settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(synth->settings, "synth.gain", 0.5);
    fluid_settings_setint(synth->settings, "synth.chorus.active", 0);
    fluid_settings_setint(synth->settings, "synth.reverb.active", 1);
    fluid_settings_setint(synth->settings, "synth.threadsafe-api", 0);
    synth->path = path;
    synth->keeper = synth->Fresh();
    if (!synth->keeper) {
        why = "The soundfont " + path + " could not be loaded";
        return nullptr;
    }
    return std::unique_ptr<SoundfontRenderer>(new SoundfontRenderer(std::move(synth)));
}

SoundfontRenderer::SoundfontRenderer(std::unique_ptr<Synth> synth) : synth_(std::move(synth)) {}

SoundfontRenderer::~SoundfontRenderer() = default;

std::unique_ptr<SongRenderer> SoundfontRenderer::Another() const {
    std::string why;
    std::unique_ptr<SongRenderer> another = LoadFile(synth_->path, why);
    if (!another) Debug::Warn(why + "; a second renderer could not be made");
    return another;
}

Clip SoundfontRenderer::Render(const Song& song) {
    // A synthesiser of its own for every song: nothing of the last song (reverb, voices,
    // controllers) carries over, so a song sounds the same whenever it is rendered.
    const std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> owned(synth_->Fresh(), delete_fluid_synth);
    fluid_synth_t* synth = owned.get();
    if (!synth) {
        Debug::Warn("The soundfont " + synth_->path + " could not be loaded again; the song " + song.name + " stays silent");
        return Clip{2, std::vector<float>(2 * FramesFor(song.Seconds())), Bus::Music};
    }
    const double beatSeconds = 60.0 / song.tempo;
    std::vector<Event> events;
    int nextChannel = 0;
    for (const SongTrack& track : song.tracks) {
        if (nextChannel == kDrumChannel) ++nextChannel;
        if (!track.drums && nextChannel >= kChannels) {
            Debug::Warn("Song " + song.name + ": more tracks than MIDI channels; track " + track.name + " is left out");
            continue;
        }
        const int channel = track.drums ? kDrumChannel : nextChannel++;
        if (!track.drums) fluid_synth_program_change(synth, channel, track.program);
        fluid_synth_cc(synth, channel, 7, track.volume);
        fluid_synth_cc(synth, channel, 10, track.pan);
        for (const SongNote& note : track.notes) {
            events.push_back({FramesFor(note.beat * beatSeconds), true, channel, note.key, note.velocity});
            events.push_back({FramesFor((note.beat + note.beats) * beatSeconds), false, channel, note.key, 0});
        }
    }
    // Releases go before presses at the same moment, so a repeated key sounds again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });
    // FluidSynth makes its sound in blocks of 64 frames and keeps what a call leaves of one
    // for the next; taking whole blocks leaves nothing over, so each song starts clean.
    const std::size_t length = FramesFor(song.Seconds() + kSongTailSeconds);
    const std::size_t total = (length + kSynthBlock - 1) / kSynthBlock * kSynthBlock;
    std::vector<float> stereo(2 * total, 0.0f);
    std::size_t done = 0, next = 0;
    while (done < total) {
        for (; next < events.size() && events[next].frame <= done; ++next) {
            const Event& e = events[next];
            if (e.on) fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
            else fluid_synth_noteoff(synth, e.channel, e.key);
        }
        const std::size_t until = next < events.size() ? std::min(events[next].frame, total) : total;
        const std::size_t run = std::min(std::max<std::size_t>(until - done, 1), std::min(kMaxBlock, total - done));
        float* at = stereo.data() + 2 * done;
        fluid_synth_write_float(synth, static_cast<int>(run), at, 0, 2, at, 1, 2);
        done += run;
    }
    if (song.loops) FoldTail(stereo, FramesFor(song.Seconds()));
    else stereo.resize(2 * length);
    return Clip{2, std::move(stereo), Bus::Music};
}

}  // namespace sb::audio
