// Paths rooted at the services that are not components: the sound player
// (`SoundPlayer.soundVolume|musicVolume|music|playing.CLIP`) and the
// simulated ads (`Ads.ready|bannerShowing|interstitialReady|shown`).
#pragma once

#include <functional>
#include <map>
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

// A layer above the console adds readings rooted at ROOT (`Editor.selection`): `read` gets
// the whole path, ROOT first.  A root added twice keeps the last reader.
using ServiceReader = std::function<ServiceReading(const std::vector<std::string>& segments)>;
void AddServiceReadings(const std::string& root, ServiceReader read);
// `matched` is false when the path names no writable service value.
ServiceReading WriteService(const std::vector<std::string>& segments, const Value& value);

}  // namespace sb::console
