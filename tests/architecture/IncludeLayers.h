// Checks the tree's includes against the build's layers.  Every layer shares the
// include root src/, so the compiler lets any file include any other; these
// checks are what hold the layers apart.  The table is the one CMakeLists.txt
// writes to layers.txt in the build folder: a line per layer, lowest first,
// "NAME FOLDER[,FOLDER…] [USED,…]".
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace sb::architecture {

struct Layer {
    std::string name;
    std::vector<std::string> folders;  // from the top of the tree
    std::vector<std::string> uses;     // the layers it links, by name
};

// The layers of a table; a line that is not "NAME FOLDERS [USES]" is reported in `errors`.
std::vector<Layer> ReadLayers(std::istream& table, std::vector<std::string>& errors);

// "FILE:LINE: ..." for each include of a file of another layer that its layer does not use,
// directly or through the layers it uses.
std::vector<std::string> IncludesAgainstLayers(const std::filesystem::path& root, const std::vector<Layer>& layers);

// For each circle of folders inside one layer that include each other: the folders and, for
// each step, the FILE:LINE of one include that makes it.
std::vector<std::string> FolderCircles(const std::filesystem::path& root, const std::vector<Layer>& layers);

}  // namespace sb::architecture
