#include "platform/audio/FramePacedOutput.h"

#include <cmath>

#include "platform/audio/Mixer.h"
#include "platform/engine/Time.h"

namespace sb::audio {
namespace {

// The longest frame the engine runs (1/3 s) fits in one block, so Advance never allocates.
constexpr std::size_t kBlockFrames = kSampleRate / 3 + 1;

}  // namespace

FramePacedOutput::FramePacedOutput(Mixer& mixer) : mixer_(mixer), block_(2 * kBlockFrames) {}

FramePacedOutput::~FramePacedOutput() { Close(); }

bool FramePacedOutput::Open(const std::string& path) {
    Close();
    if (!file_.Open(path)) return false;
    owed_ = 0.0;
    Engine::Get().AddSystem(this);
    return true;
}

void FramePacedOutput::Close() {
    Engine::Get().RemoveSystem(this);
    file_.Close();
}

void FramePacedOutput::Advance(double seconds) {
    if (!file_.IsOpen() || !(seconds > 0.0)) return;
    // A frame time in float is a hair off 1/60 s; to a thousandth of a sample it is exact,
    // so 60 headless frames make exactly 44100 sound frames.
    owed_ += std::round(seconds * kSampleRate * 1000.0) / 1000.0;
    while (owed_ >= 1.0) {
        const auto frames = static_cast<std::size_t>(std::min(owed_, static_cast<double>(kBlockFrames)));
        mixer_.Mix(block_.data(), static_cast<int>(frames));
        file_.Write(block_.data(), frames);
        owed_ -= static_cast<double>(frames);
    }
}

void FramePacedOutput::Draw() { Advance(Time::unscaledDeltaTime()); }

}  // namespace sb::audio
