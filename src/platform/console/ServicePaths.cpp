/*
 * Answers console paths whose first segment names a service: that segment chooses a reader, and
 * the built-in readers pick the value by the second. For a read, an unmatched result means no
 * reader has that root, while the built-in readers always match and carry either a value or the
 * reason for refusing. They ask the services afresh on each call and keep no copies. Writing takes
 * a separate, narrower route that covers just the sound player's two volumes.
 */
#include "platform/console/ServicePaths.h"

#include "platform/packages/AdFacade.h"
#include "platform/packages/AdSimulation.h"
#include "platform/engine/ControlBindings.h"
#include "platform/packages/CameraShake.h"
#include "platform/services/DisplayOptions.h"
#include "platform/services/SoundPlayer.h"
#include "platform/ui/CanvasScale.h"

namespace sb::console {
namespace {

ServiceReading Reading(Value v, size_t next) { return {true, {Outcome::Ok, std::move(v), {}}, next}; }
// Still counts as matched, which lets a caller tell a refused reading from a path that belongs to
// no service.
ServiceReading Refused(Outcome outcome, std::string message) { return {true, {outcome, {}, std::move(message)}, 0}; }

Value::List Strings(const std::vector<std::string>& texts) {
    Value::List out;
    out.reserve(texts.size());
    for (const std::string& t : texts) out.emplace_back(t);
    return out;
}

ServiceReading ReadSound(const std::vector<std::string>& s) {
    SoundPlayer* player = SoundPlayer::Instance();
    // Tested before the name is looked at, so without a player even a misspelt reading is reported
    // as Failed, not BadScript.
    if (!player) return Refused(Outcome::Failed, "no sound player");
    if (s.size() >= 2) {
        // The 2 is the number of segments used up, and a longer path is still answered:
        // `SoundPlayer.music.0` returns the list of clips with next at 2, leaving `0` to be
        // walked.
        if (s[1] == "soundVolume") return Reading(player->GetSoundVolume(), 2);
        if (s[1] == "musicVolume") return Reading(player->GetMusicVolume(), 2);
        if (s[1] == "music") return Reading(Strings(player->PlayingMusic()), 2);
        // The clip's name is part of the reading, so exactly three segments are needed and all
        // three are used up; `SoundPlayer.playing` alone ends in the refusal below.
        if (s[1] == "playing" && s.size() == 3) return Reading(player->IsMusicPlaying(s[2]), 3);
    }
    return Refused(Outcome::BadScript,
                   "SoundPlayer answers .soundVolume, .musicVolume, .music or .playing.CLIP");
}

ServiceReading ReadAds(const std::vector<std::string>& s) {
    if (s.size() >= 2) {
        if (s[1] == "ready") return Reading(std::string(AdSimulation::ReadyName()), 2);
        if (s[1] == "bannerShowing") return Reading(AdFacade::IsBannerShowing(), 2);
        if (s[1] == "interstitialReady") return Reading(AdSimulation::InterstitialReady(), 2);
        if (s[1] == "shown") return Reading(Strings(AdSimulation::Shown()), 2);
        if (s[1] == "playing") return Reading(AdSimulation::VideoPlaying(), 2);
        if (s[1] == "length") return Reading(AdSimulation::VideoLength(), 2);
    }
    return Refused(Outcome::BadScript,
                   "Ads answers .ready, .bannerShowing, .interstitialReady, .shown, .playing or .length");
}

// The player's settings as they are in effect (the store holds them under their own keys).
ServiceReading ReadSettings(const std::vector<std::string>& s) {
    if (s.size() >= 2) {
        const std::string& name = s[1];
        if (name == "musicVolume" || name == "effectsVolume") {
            // The player is looked up for the two volumes only, so its absence does not stop the
            // other settings from being read.
            SoundPlayer* player = SoundPlayer::Instance();
            if (!player) return Refused(Outcome::Failed, "no sound player");
            return Reading(name == "musicVolume" ? player->MusicLevel() : player->EffectsLevel(), 2);
        }
        if (name == "shadows") return Reading(std::string(DisplayOptions::ShadowsName(DisplayOptions::GetShadows())), 2);
        if (name == "fullscreen") return Reading(DisplayOptions::Fullscreen(), 2);
        if (name == "cameraShake") return Reading(CameraShake::Enabled(), 2);
        if (name == "flashes") return Reading(DisplayOptions::Flashes(), 2);
        if (name == "interfaceScale") return Reading(CanvasScale::TextScale(), 2);
        if (name == "colourBlindMarks") return Reading(DisplayOptions::ColourBlindMarks(), 2);
        if ((name == "key" || name == "button") && s.size() == 3) {
            // Checked first so that an unknown action is refused by name and never reaches Key or
            // Button.
            if (!ControlBindings::Find(s[2]))
                return Refused(Outcome::BadScript, "no action " + s[2] + " to read the " + name + " of");
            return Reading(name == "key" ? ControlBindings::Key(s[2]) : ControlBindings::Button(s[2]), 3);
        }
    }
    return Refused(Outcome::BadScript,
                   "Settings answers .musicVolume, .effectsVolume, .shadows, .fullscreen, .cameraShake, .flashes, "
                   ".interfaceScale, .colourBlindMarks, .key.ACTION or .button.ACTION");
}

// A local static is built on first use, so a reader may be added during another file's static
// initialisation, whatever order the files are initialised in.
std::map<std::string, ServiceReader>& AddedReaders() {
    static std::map<std::string, ServiceReader> readers;
    return readers;
}

}  // namespace

ServiceReading ReadService(const std::vector<std::string>& segments) {
    if (segments.empty()) return {};
    if (segments[0] == "SoundPlayer") return ReadSound(segments);
    if (segments[0] == "Ads") return ReadAds(segments);
    if (segments[0] == "Settings") return ReadSettings(segments);
    // Searched after the built-in roots, so a reader added under SoundPlayer, Ads or Settings is
    // stored but never reached from here.
    if (auto added = AddedReaders().find(segments[0]); added != AddedReaders().end()) return added->second(segments);
    return {};
}

void AddServiceReadings(const std::string& root, ServiceReader read) { AddedReaders()[root] = std::move(read); }

// Needs exactly two segments. The name is settled before the player and the value are looked at,
// so other paths come back unmatched even when there is no player.
ServiceReading WriteService(const std::vector<std::string>& segments, const Value& value) {
    if (segments.size() != 2 || segments[0] != "SoundPlayer") return {};
    const bool sound = segments[1] == "soundVolume";
    if (!sound && segments[1] != "musicVolume") return {};
    SoundPlayer* player = SoundPlayer::Instance();
    if (!player) return Refused(Outcome::Failed, "no sound player");
    if (!value.IsNumber()) return Refused(Outcome::BadScript, "SoundPlayer." + segments[1] + " takes a number");
    if (sound) player->SetSoundVolume(value.AsFloat());
    else player->SetMusicVolume(value.AsFloat());
    // Echoes the value passed in; it is not read back from the player.
    return Reading(value, 2);
}

}  // namespace sb::console
