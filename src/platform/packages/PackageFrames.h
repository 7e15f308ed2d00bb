// Lets a package that is not a behaviour (button presses, screen effects, the
// simulated ad services) take part in every frame: a hook at the start of each
// frame and one when the engine starts a fresh world.
#pragma once

namespace sb::PackageFrames {

struct Hooks {
    void (*beginFrame)() = nullptr;
    void (*reset)() = nullptr;
};

// The same hooks again change nothing.
void Register(Hooks hooks);

}  // namespace sb::PackageFrames
