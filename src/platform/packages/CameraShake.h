// Camera shake: one shake per call, decaying; the renderer adds Offset() to
// the camera.  The package advances it at the start of every frame.
#pragma once

#include <glm/vec3.hpp>

namespace sb::CameraShake {
void Shake(float strength = 0.4f, float seconds = 0.35f);
glm::vec3 Offset();        // now; nothing while the player has turned shaking off
// The player's comfort setting: off, shakes are still counted but never move the camera.
// Kept through Reset, which only ends the shake in progress.
void SetEnabled(bool enabled);
bool Enabled();
int ShakeCount();          // shakes since the last reset, for tests
void Advance(float dt);
void Reset();
// Settles at the start of every frame and stops with the world (RegisterPackages).
void RegisterFrameHooks();
}  // namespace sb::CameraShake
