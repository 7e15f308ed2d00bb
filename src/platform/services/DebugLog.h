// The game's log.  Every line has a level; the game's own lines are info.
// Every line, whatever its level, is recorded for tests and for scripts'
// `expect log`, so what a script sees never depends on what reaches stderr.
// Lines at or above the stderr level also reach stderr with a short prefix,
// so warnings and errors reach the person running the game.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace sb::Debug {

enum class Level { Debug, Info, Warning, Error, Silent };

// A game line at info level.
void Log(std::string_view line);
void Log(Level level, std::string_view line);
inline void Info(std::string_view line) { Log(Level::Info, line); }
inline void Warn(std::string_view line) { Log(Level::Warning, line); }
inline void Error(std::string_view line) { Log(Level::Error, line); }

// The last lines (up to kRecentLines, oldest first) with their levels, debug lines only
// when they reach stderr: the window's developer console shows them.
struct Line {
  Level level;
  std::string text;
};
inline constexpr size_t kRecentLines = 64;
std::vector<Line> Recent(size_t count = kRecentLines);

// Lines logged since the start or since the last ClearCaptured(), oldest first (a copy); the
// newest of them when there were very many (Recorded.h).
std::vector<std::string> Captured();
void ClearCaptured();

// Lines at or above `level` are written to stderr ("warning: ...").
// The default is Warning; Silent writes nothing.
void SetStderrLevel(Level level);
Level StderrLevel();

}  // namespace sb::Debug
