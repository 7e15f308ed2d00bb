// Paths rooted at the services that are not components: the sound player
// (`SoundPlayer.soundVolume|musicVolume|music|playing.CLIP`) and the
// simulated ads (`Ads.ready|bannerShowing|interstitialReady|shown`).
#pragma once

#include <string>
#include <vector>

#include "platform/console/ConsolePath.h"

namespace sb::console {

struct ServiceReading {
    bool matched = false;  // the path starts at a service
    PathResult result;
    size_t next = 0;       // first segment still to walk (into a list)
};

ServiceReading ReadService(const std::vector<std::string>& segments);
// `matched` is false when the path names no writable service value.
ServiceReading WriteService(const std::vector<std::string>& segments, const Value& value);

}  // namespace sb::console
