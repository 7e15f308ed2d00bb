#include "platform/services/DebugLog.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/services/Recorded.h"

namespace sb::Debug {
namespace {
// A long session logs a lot; the oldest half goes once the cap is hit (Recorded.h), so
// memory stays flat however many scenes it loads.
constexpr size_t kMaxCapturedLines = kMaxRecorded;

// Recorded lines end to end in one buffer: a line a frame (the target manager's) costs no
// allocation once the buffer has grown.
struct CapturedLines {
  std::string text;
  std::vector<size_t> ends;  // where each line ends in `text`

  void Add(std::string_view line) {
    if (ends.size() >= kMaxCapturedLines) DropOldestHalf();
    text.append(line);
    ends.push_back(text.size());
  }
  void DropOldestHalf() {
    const size_t dropped = ends[kMaxCapturedLines / 2 - 1];
    text.erase(0, dropped);
    ends.erase(ends.begin(), ends.begin() + kMaxCapturedLines / 2);
    for (size_t& end : ends) end -= dropped;
  }
  std::vector<std::string> Copy() const {
    std::vector<std::string> lines;
    lines.reserve(ends.size());
    size_t start = 0;
    for (size_t end : ends) {
      lines.emplace_back(text, start, end - start);
      start = end;
    }
    return lines;
  }
  void Clear() {
    text.clear();
    ends.clear();
  }
};

struct LogState {
  CapturedLines captured;
  Level stderrLevel = Level::Warning;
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
  s.captured.Add(line);
  // Per-frame debug lines would push everything else out of the console's few lines.
  if (level != Level::Debug || level >= s.stderrLevel) {
    if (s.recent.size() >= kRecentLines) s.recent.pop_front();
    s.recent.push_back(Line{level, std::string(line)});
  }
  if (level >= s.stderrLevel) WriteToStderr(level, line);
}

std::vector<Line> Recent(size_t count) {
  const std::deque<Line>& recent = State().recent;
  // Asking for more than there is gives all of them.
  const size_t n = std::min(count, recent.size());
  return std::vector<Line>(recent.end() - static_cast<std::ptrdiff_t>(n), recent.end());
}

std::vector<std::string> Captured() { return State().captured.Copy(); }
void ClearCaptured() { State().captured.Clear(); }
void SetStderrLevel(Level level) { State().stderrLevel = level; }
Level StderrLevel() { return State().stderrLevel; }

}  // namespace sb::Debug
