// Any bytes as a template file, read and tried as a reload does (every template built once
// off-stage): the reload returns, within the limits of nesting and objects, and every
// problem names the file.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "scenes/TemplateFiles.h"
#include "tests/fuzz/FuzzGame.h"

namespace {

// A data folder of the fuzzer's own, whose templates/ holds only the input.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "sb-fuzz-templates-XXXXXX").string();
        if (!mkdtemp(pattern.data())) __builtin_trap();
        std::filesystem::create_directories(std::filesystem::path(pattern) / "templates");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sb::fuzz::PrepareGame();
    sb::fuzz::ResetGame();
    const std::filesystem::path file = Folder() / "templates" / "fuzz.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    sb::DataPaths::SetDataOverride(Folder().string());
    for (const std::string& problem : sb::TemplateFiles::Reload())
        if (problem.rfind(file.string() + ":", 0) != 0) __builtin_trap();
    sb::Engine::Reset();
    sb::Debug::ClearCaptured();
    return 0;
}
