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
    bool verbose = false;  // info and debug lines on stderr too
    bool quiet = false;    // only errors on stderr
    std::optional<std::string> dataDir;
    std::optional<std::string> prefsPath;
    std::optional<std::string> scene;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    std::optional<unsigned> seed;
    std::optional<int> frames;
    std::optional<std::string> record;        // write a replay of the session here
    std::optional<std::string> replay;        // play this replay back
    std::optional<std::string> expectDigest;  // with --replay: exit 1 unless it ends in this state
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error;  // empty when the arguments were understood
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace sb
