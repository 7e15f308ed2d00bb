/*
 * Reads and writes two records per level straight through PlayerPrefs, keeping no copy here. The
 * range check comes before the store is touched, so a level outside it reads as not won and
 * without a best time.
 */
#include "progress/LevelProgress.h"

#include <algorithm>
#include <string>

#include "common/LevelCount.h"
#include "platform/services/PlayerPrefs.h"
#include "progress/LevelTargets.h"

namespace sb::LevelProgress {
namespace {

bool InRange(int level) { return level >= 1 && level <= kLevelCount; }
std::string WonKey(int level) { return "LevelWon" + std::to_string(level); }
std::string BestKey(int level) { return "LevelBestTime" + std::to_string(level); }

}  // namespace

void RecordWin(int level) {
    if (InRange(level)) PlayerPrefs::SetInt(WonKey(level), 1);
}

void RecordTimeLeft(int level, float secondsLeft) {
    if (!InRange(level)) return;
    const float best = std::max(secondsLeft, 0.0f);
    const std::string key = BestKey(level);
    // The key's presence is tested first so that a first time of 0 is stored too; with 12.5
    // stored, 9 is dropped and 20 replaces it.
    if (!PlayerPrefs::HasKey(key) || PlayerPrefs::GetFloat(key) < best) PlayerPrefs::SetFloat(key, best);
}

bool HasWon(int level) { return InRange(level) && PlayerPrefs::GetInt(WonKey(level)) == 1; }

std::optional<float> BestTimeLeft(int level) {
    if (!InRange(level) || !PlayerPrefs::HasKey(BestKey(level))) return std::nullopt;
    return PlayerPrefs::GetFloat(BestKey(level));
}

}  // namespace sb::LevelProgress
