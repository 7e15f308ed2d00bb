// The game's debug log: plain lines without level or category.  Every line is
// kept so tests and the console can ask what was logged; echoing to stderr is
// for people watching a run.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace sb::Debug {

void Log(std::string_view line);

// Lines logged since the start or since the last ClearCaptured().
const std::vector<std::string>& Captured();
void ClearCaptured();

void SetEcho(bool echoToStderr);

}  // namespace sb::Debug
