// Where the game's data (level files under levels/) and its font are found, at run time,
// so an installed or moved copy finds its own files.  The data folder is the first of:
//   1. the folder given with --data DIR (SetDataOverride),
//   2. $SILVERBACK_DATA,
//   3. <folder of the executable>/../share/silverback (an installed copy),
//   4. the source tree's assets/ (a development build; compiled in as SB_DEV_DATA_DIR),
// that exists.  The font is <data>/fonts/DejaVuSans.ttf, then Debian's DejaVu Sans, then
// whatever fontconfig (`fc-match`) offers for "DejaVu Sans".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sb::DataPaths {

struct Candidate {
    std::string folder;
    std::string source;  // "--data", "SILVERBACK_DATA", "installed", "source tree"
};

// The folders looked at, in order (a source that is not set is left out).
std::vector<Candidate> Candidates();

// --data DIR: looked at before everything else.  Clears what was found before.
void SetDataOverride(std::string folder);

// The data folder found (the first candidate that is a folder), empty when none is; found
// once and then kept.  Logs (info) where the data comes from, or an error when nowhere.
const std::string& DataFolder();
// A file under the data folder ("levels/level3.json"); relative to "assets/" when there
// is no data folder, so the error that follows names a path.
std::string Asset(std::string_view relative);

// The font for the game's text; empty (after an error line in the log) when none is found.
const std::string& Font();

// Forgets what was found (tests).
void Reset();

}  // namespace sb::DataPaths
