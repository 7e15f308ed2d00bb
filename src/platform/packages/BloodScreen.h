// Blood screen: a global blood amount (0..1) that fades; drawn as a red overlay.
// The package fades it at the start of every frame, in game time.
#pragma once

namespace sb::BloodScreen {
void SetAmount(float amount);  // clamped to 0..1
float Amount();
void Advance(float dt);  // fades by 0.5 per second
void Reset();
// Fades at the start of every frame and clears with the world (RegisterPackages).
void RegisterFrameHooks();
}  // namespace sb::BloodScreen
