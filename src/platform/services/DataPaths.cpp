/*
 * Finds the data folder and the text font by trying candidates in order, and keeps each answer in
 * one shared state. Asset and Font both go through DataFolder, so the first call to any of them
 * settles the folder. A failed search is kept as well, as an empty string, and is not repeated
 * until Reset.
 */
#include "platform/services/DataPaths.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/services/DebugLog.h"

namespace fs = std::filesystem;

namespace sb::DataPaths {
namespace {

constexpr const char* kDebianFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// An unset optional means not looked for yet; an empty string in folder or font means looked for
// and not found.
struct State {
    std::optional<std::string> override;
    std::optional<std::string> folder;
    std::optional<std::string> font;
};

State& S() {
    static State state;
    return state;
}

bool IsFolder(const std::string& path) {
    // The error_code overload reports an unreadable path as false instead of throwing.
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

std::string ExecutableFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.parent_path().string();
}

// fontconfig's choice for DejaVu Sans, when fc-match is there.
std::string FontconfigFont() {
    FILE* pipe = popen("fc-match -f '%{file}' 'DejaVu Sans' 2>/dev/null", "r");
    if (!pipe) return {};
    std::string path;
    char chunk[512];
    while (size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) path.append(chunk, n);
    pclose(pipe);
    // fc-match may name a substitute or print nothing, so the path counts only if it is a regular
    // file.
    return IsFile(path) ? path : std::string();
}

}  // namespace

std::vector<Candidate> Candidates() {
    std::vector<Candidate> found;
    if (S().override) found.push_back({*S().override, "--data"});
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("SILVERBACK_DATA"); env && *env) found.push_back({env, "SILVERBACK_DATA"});
    // An executable in /usr/bin gives /usr/share/silverback.
    if (const std::string exe = ExecutableFolder(); !exe.empty())
        found.push_back({(fs::path(exe).parent_path() / "share" / "silverback").string(), "installed"});
#ifdef SB_DEV_DATA_DIR
    found.push_back({SB_DEV_DATA_DIR, "source tree"});
#endif
    return found;
}

void SetDataOverride(std::string folder) {
    // Reset also clears the override, so it has to run before the new one is stored.
    Reset();
    S().override = std::move(folder);
}

const std::string& DataFolder() {
    State& s = S();
    if (s.folder) return *s.folder;
    std::string looked;
    for (const Candidate& c : Candidates()) {
        if (IsFolder(c.folder)) {
            Debug::Log(Debug::Level::Debug, "data from " + c.folder + " (" + c.source + ")");
            return *(s.folder = c.folder);
        }
        // A folder the person named that is not there deserves a word; the built-in ones do not.
        if (c.source == "--data" || c.source == "SILVERBACK_DATA")
            Debug::Warn("data folder " + c.folder + " (" + c.source + ") does not exist; looking further");
        looked += (looked.empty() ? "" : ", ") + c.folder;
    }
    Debug::Error("no data folder found (looked in " + looked + "); pass --data DIR or set SILVERBACK_DATA");
    // Keeping the empty result means the error is logged once, not on each later call.
    return *(s.folder = std::string());
}

std::string Asset(std::string_view relative) {
    const std::string& folder = DataFolder();
    // With fs::path's / operator, an absolute argument would replace the folder altogether.
    return (fs::path(folder.empty() ? "assets" : folder) / relative).string();
}

const std::string& Font() {
    State& s = S();
    if (s.font) return *s.font;
    std::string bundled;
    if (const std::string& folder = DataFolder(); !folder.empty()) bundled = folder + "/fonts/DejaVuSans.ttf";
    // Without a data folder, bundled is still empty here and IsFile turns it down.
    for (const std::string& path : {bundled, std::string(kDebianFont)})
        if (IsFile(path)) return *(s.font = path);
    if (std::string path = FontconfigFont(); !path.empty()) return *(s.font = path);
    Debug::Error("no font found (looked for " + (bundled.empty() ? std::string() : bundled + ", ") + kDebianFont +
                 " and asked fc-match for DejaVu Sans); the game shows no text; install fonts-dejavu-core");
    return *(s.font = std::string());
}

void Reset() {
    // This destroys the kept strings, so references returned earlier by DataFolder or Font must
    // not be used afterwards.
    S() = State{};
}

}  // namespace sb::DataPaths
