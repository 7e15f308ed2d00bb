// Every sound-cue clip name the game plays.
#pragma once

namespace sb::SoundCues {
// These are pointers to string literals, so compare the characters: == on two const char* compares
// addresses.
inline constexpr const char* kMusic1 = "Music1";
inline constexpr const char* kMusic2 = "Music2";
inline constexpr const char* kIngame = "Ingame";
inline constexpr const char* kButtonClick = "Button_Click";
inline constexpr const char* kGorilla1 = "Gorilla1";
inline constexpr const char* kGorilla2 = "Gorilla2";
inline constexpr const char* kAirPlane = "AirPlane";
inline constexpr const char* kHelicopter = "Helicopter";
// The value starts in lower case, unlike the other clip names here; keep the case as written.
inline constexpr const char* kLevelFailed = "levelFailed";
inline constexpr const char* kWin = "Win";
inline constexpr const char* kBlast = "Blast";
inline constexpr const char* kHit = "Hit";
// Constant and value share the spelling with one l. Changing the string changes the clip name that
// users of the constant ask for.
inline constexpr const char* kBuildingColapse = "BuildingColapse";
inline constexpr const char* kBulletEffect = "BulletEffect";
// The tower-defence game's own music and cues.
inline constexpr const char* kTDMenuMusic = "TDMenuMusic";
inline constexpr const char* kTDLevelMusic = "TDLevelMusic";
inline constexpr const char* kTDBuild = "TDBuild";
inline constexpr const char* kTDUpgrade = "TDUpgrade";
inline constexpr const char* kTDSell = "TDSell";
inline constexpr const char* kTDEnemyDown = "TDEnemyDown";
inline constexpr const char* kTDLifeLost = "TDLifeLost";
inline constexpr const char* kTDWaveStart = "TDWaveStart";
// The prefix is part of the string, so this is a different clip name from kWin's "Win".
inline constexpr const char* kTDWin = "TDWin";
inline constexpr const char* kTDGameOver = "TDGameOver";
}  // namespace sb::SoundCues
