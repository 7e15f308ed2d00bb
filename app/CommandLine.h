// The command-line options of the silverback program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sb {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool attract = false;
    std::optional<std::string> prefsPath;
    std::optional<std::string> scene;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    std::optional<std::string> audioOut;
    std::optional<unsigned> seed;
    std::optional<int> frames;
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error;  // empty when the arguments were understood
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace sb
