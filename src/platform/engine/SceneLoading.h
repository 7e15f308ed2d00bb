// The engine's side of scene loads: carried out at the end of each frame.
#pragma once

namespace sb::SceneLoading {
void FrameEnd();
void Reset();
bool Busy();  // a load is requested or under way
}  // namespace sb::SceneLoading
