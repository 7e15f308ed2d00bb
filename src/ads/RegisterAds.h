// Names the ads' components, the reward kinds' names and the "AdsManager" template to the
// registry; called once as the program starts (docs/architecture.md).
#pragma once

namespace sb {

void RegisterAds();

// Each file's own, called by RegisterAds.
void RegisterAdsManagerTemplate();

}  // namespace sb
