#include "platform/console/ServicePaths.h"

#include "platform/packages/AdFacade.h"
#include "platform/packages/AdSimulation.h"
#include "platform/services/SoundPlayer.h"

namespace sb::console {
namespace {

ServiceReading Reading(Value v, size_t next) { return {true, {Outcome::Ok, std::move(v), {}}, next}; }
ServiceReading Refused(Outcome outcome, std::string message) { return {true, {outcome, {}, std::move(message)}, 0}; }

Value::List Strings(const std::vector<std::string>& texts) {
    Value::List out;
    out.reserve(texts.size());
    for (const std::string& t : texts) out.emplace_back(t);
    return out;
}

ServiceReading ReadSound(const std::vector<std::string>& s) {
    SoundPlayer* player = SoundPlayer::Instance();
    if (!player) return Refused(Outcome::Failed, "no sound player");
    if (s.size() >= 2) {
        if (s[1] == "soundVolume") return Reading(player->GetSoundVolume(), 2);
        if (s[1] == "musicVolume") return Reading(player->GetMusicVolume(), 2);
        if (s[1] == "music") return Reading(Strings(player->PlayingMusic()), 2);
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

std::map<std::string, ServiceReader>& AddedReaders() {
    static std::map<std::string, ServiceReader> readers;
    return readers;
}

}  // namespace

ServiceReading ReadService(const std::vector<std::string>& segments) {
    if (segments.empty()) return {};
    if (segments[0] == "SoundPlayer") return ReadSound(segments);
    if (segments[0] == "Ads") return ReadAds(segments);
    if (auto added = AddedReaders().find(segments[0]); added != AddedReaders().end()) return added->second(segments);
    return {};
}

void AddServiceReadings(const std::string& root, ServiceReader read) { AddedReaders()[root] = std::move(read); }

ServiceReading WriteService(const std::vector<std::string>& segments, const Value& value) {
    if (segments.size() != 2 || segments[0] != "SoundPlayer") return {};
    const bool sound = segments[1] == "soundVolume";
    if (!sound && segments[1] != "musicVolume") return {};
    SoundPlayer* player = SoundPlayer::Instance();
    if (!player) return Refused(Outcome::Failed, "no sound player");
    if (!value.IsNumber()) return Refused(Outcome::BadScript, "SoundPlayer." + segments[1] + " takes a number");
    if (sound) player->SetSoundVolume(value.AsFloat());
    else player->SetMusicVolume(value.AsFloat());
    return Reading(value, 2);
}

}  // namespace sb::console
