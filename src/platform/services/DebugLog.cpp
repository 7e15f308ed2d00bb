#include "platform/services/DebugLog.h"

#include <algorithm>
#include <cstdio>
#include <deque>

#include "platform/services/Recorded.h"

namespace sb::Debug {
namespace {
struct LogState {
  std::vector<std::string> lines;
  Level stderrLevel = Level::Warning;
  bool captureDebug = false;
  std::deque<Line> recent;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(Level level) {
  switch (level) {
    case Level::Debug: return "debug: ";
    case Level::Info: return "info: ";
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    case Level::Silent: break;
  }
  return "";
}

void Capture(LogState& s, std::string_view line) {
  Record(s.lines, std::string(line));
}
// A line from outside (a script, a store key, a file name) may hold control bytes; on the
// terminal they are written as \xNN, never sent raw.
void WriteToStderr(Level level, std::string_view line) {
  std::fputs(Prefix(level), stderr);
  for (unsigned char c : line) {
    if (c < 0x20 || c == 0x7f) std::fprintf(stderr, "\\x%02x", c);
    else std::fputc(c, stderr);
  }
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace

void Log(std::string_view line) { Log(Level::Info, line); }

void Log(Level level, std::string_view line) {
  if (level == Level::Silent) return;
  LogState& s = State();
  const bool kept = level != Level::Debug || s.captureDebug;
  if (kept) Capture(s, line);
  if (kept || level >= s.stderrLevel) {
    if (s.recent.size() >= kRecentLines) s.recent.pop_front();
    s.recent.push_back(Line{level, std::string(line)});
  }
  if (level >= s.stderrLevel) WriteToStderr(level, line);
}

bool Wants(Level level) {
  const LogState& s = State();
  if (level == Level::Silent) return false;
  if (level >= s.stderrLevel) return true;
  return level != Level::Debug || s.captureDebug;
}

std::vector<Line> Recent(size_t count) {
  const std::deque<Line>& recent = State().recent;
  const size_t n = std::min(count, recent.size());
  return std::vector<Line>(recent.end() - static_cast<std::ptrdiff_t>(n), recent.end());
}

const std::vector<std::string>& Captured() { return State().lines; }
void ClearCaptured() { State().lines.clear(); }
void SetCaptureDebug(bool on) { State().captureDebug = on; }
void SetStderrLevel(Level level) { State().stderrLevel = level; }
Level StderrLevel() { return State().stderrLevel; }

}  // namespace sb::Debug
