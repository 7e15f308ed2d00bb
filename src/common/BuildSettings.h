// Settings of the build: the outbound links and the video-ad service's game
// identifier, kept in this one place.  The values are harmless placeholders
// until the game is published.
#pragma once

namespace sb::BuildSettings {
inline constexpr const char* kAppStoreLink = "https://example.com/silverback/app";
inline constexpr const char* kDeveloperStoreLink = "https://example.com/silverback/developer";
inline constexpr const char* kVideoChannelLink = "https://example.com/silverback/channel?sub_confirmation=1";
inline constexpr const char* kVideoAdGameId = "0000000";
}  // namespace sb::BuildSettings
