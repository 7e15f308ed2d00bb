#include "platform/audio/ClipBank.h"

#include <future>
#include <utility>

#include "platform/audio/ImpactSounds.h"
#include "platform/audio/InterfaceSounds.h"
#include "platform/audio/MusicLoops.h"
#include "platform/audio/RoarSounds.h"
#include "platform/audio/VehicleSounds.h"

namespace sb::audio {
namespace {

struct Recipe {
    const char* name;  // the cue the game code asks for, spelled exactly as it spells it
    Clip (*synthesise)();
};

constexpr Recipe kCatalogue[] = {
    {"Music1", MenuMusic},
    {"Music2", IntroMusic},
    {"Ingame", IngameMusic},
    {"Button_Click", ButtonClick},
    {"Gorilla1", GorillaRoar},
    {"Gorilla2", GorillaGrowl},
    {"AirPlane", PlanePass},
    {"Helicopter", HelicopterChop},
    {"levelFailed", FailJingle},
    {"Win", WinFanfare},
    {"Blast", Blast},
    {"Hit", Hit},
    {"BuildingColapse", BuildingCollapse},
    {"BulletEffect", Gunshot},
};

}  // namespace

ClipBank::ClipBank() {
    // Each clip is independent and seeds its own noise, so they are synthesised side by
    // side: the start-up wait is the longest clip rather than the sum of them all.
    std::vector<std::future<Clip>> pending;
    pending.reserve(std::size(kCatalogue));
    for (const Recipe& recipe : kCatalogue) pending.push_back(std::async(std::launch::async, recipe.synthesise));
    for (std::size_t i = 0; i < pending.size(); ++i) Add(kCatalogue[i].name, pending[i].get());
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
