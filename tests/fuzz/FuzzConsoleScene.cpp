// Any script, scenes and frames included: `load`, `frames`, `wait` and `until` run the game
// as a player's session would, within a budget of frames per input (the frames past it are
// not run, so a `wait 3600` costs only its count), and the script ends with an exit code,
// never a crash, whatever the scenes it loads and the state it leaves them in.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/FuzzGame.h"

namespace {

constexpr size_t kMaxScript = 2048;
constexpr int kFramesPerInput = 240;  // four seconds of play

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sb::fuzz::PrepareGame();
    if (size > kMaxScript) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    sb::fuzz::ResetGame();
    int frames = 0;
    sb::console::Host host;
    host.runFrame = [&frames] {
        if (frames++ < kFramesPerInput) sb::Engine::Get().RunFrame(1.0f / 60.0f);
    };
    sb::fuzz::RunScriptChecked(text, host);
    return 0;
}
