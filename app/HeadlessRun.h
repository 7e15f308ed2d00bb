// Running the game without a window: a console script, or the attract mode
// (the autopilot from the first scene to a level's result), printing a line
// per scene change, press and result as they happen.
#pragma once

#include <functional>
#include <string>

#include "app/CommandLine.h"

namespace sb {

int RunHeadless(const CommandLine& options);

// The attract mode on any frame source (`frame` returns false once the window closes).
// Headless it ends with the level's result; as a showcase (the window) it keeps the result
// panel up for kResultSeconds, presses HOME and plays on from the main menu, until the
// window closes or --frames run out.
enum class AttractEnd { AfterOneLevel, Loop };
inline constexpr float kResultSeconds = 4;
int RunAttract(const CommandLine& options, const std::function<bool()>& frame,
               AttractEnd end = AttractEnd::AfterOneLevel);

// Loads the scene a run starts in.  On a fresh store a later scene (--scene) first gets
// the first scene's first-run values (the sound on, ...), as if the player had passed
// through it; `runFrame` runs the one frame of the first scene that writes them.
void LoadStartScene(const std::string& scene, const std::function<void()>& runFrame);

// 2 (after the error line the log already carries) when a scene's content could not be
// loaded (Application::ContentFailure), else `code`.
int ExitCodeAfterContent(int code);

}  // namespace sb
