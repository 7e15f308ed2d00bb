// Any bytes as the store's file: opening it (recovering from a damaged one) and reading
// every value back never crashes, and the store is usable afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        // Memory-backed when it can be: every run creates and syncs a fresh file.
        char pattern[] = "/dev/shm/sb-fuzz-store-XXXXXX";
        if (access("/dev/shm", W_OK) != 0) std::snprintf(pattern, sizeof pattern, "/tmp/sb-fuzz-st-XXXXXX");
        return std::string(mkdtemp(pattern));
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sb::Debug::SetStderrLevel(sb::Debug::Level::Silent);
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    const std::string path = Folder() + "/prefs.db";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    sb::PlayerPrefs::Open(path);
    for (const std::string& key : sb::PlayerPrefs::Keys()) {
        (void)sb::PlayerPrefs::GetInt(key);
        (void)sb::PlayerPrefs::GetFloat(key);
        (void)sb::PlayerPrefs::GetString(key);
    }
    sb::PlayerPrefs::SetInt("TotalCoins", 1);
    if (sb::PlayerPrefs::GetInt("TotalCoins") != 1) __builtin_trap();
    sb::PlayerPrefs::Close();
    sb::Debug::ClearCaptured();
    return 0;
}
