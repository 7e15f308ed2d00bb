// Reading the tree's own source files, for tests that check the code's shape
// (layers, registrations) rather than its behaviour.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sb::testing {

// The .h and .cpp files under `folder`, from the top of the tree, sorted; none when it is absent.
inline std::vector<std::string> SourceFiles(const std::filesystem::path& root, const std::string& folder) {
    std::vector<std::string> files;
    if (!std::filesystem::is_directory(root / folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        const std::filesystem::path& p = entry.path();
        if (entry.is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp"))
            files.push_back(p.lexically_relative(root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Calls `visit(number, text)` for each line of a file of the tree, counting from 1.
template <typename Visit>
void ForEachLine(const std::filesystem::path& root, const std::string& file, Visit visit) {
    std::ifstream in(root / file);
    int number = 0;
    for (std::string line; std::getline(in, line);) visit(++number, line);
}

}  // namespace sb::testing
