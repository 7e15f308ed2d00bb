#include "platform/services/DebugLog.h"

#include <cstdio>

namespace sb::Debug {
namespace {
// A long attract run logs a lot; the oldest half goes once the cap is hit.
constexpr size_t kMaxCapturedLines = 200000;

struct LogState {
  std::vector<std::string> lines;
  bool echo = false;
};

LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

void Log(std::string_view line) {
  LogState& s = State();
  if (s.lines.size() >= kMaxCapturedLines)
    s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxCapturedLines / 2);
  s.lines.emplace_back(line);
  if (s.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

const std::vector<std::string>& Captured() { return State().lines; }
void ClearCaptured() { State().lines.clear(); }
void SetEcho(bool echoToStderr) { State().echo = echoToStderr; }

}  // namespace sb::Debug
