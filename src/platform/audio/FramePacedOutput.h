// The mix pulled by the game loop instead of an audio device: at the end of every frame
// exactly that frame's worth of sound (its real time at 44100 frames a second, the
// fraction carried over) is mixed and written to a WAV file.  A headless run, whose frames
// are exactly 1/60 s, therefore gives the same file every time, in step with the game.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/WavRecorder.h"
#include "platform/engine/Engine.h"

namespace sb::audio {

class Mixer;

class FramePacedOutput final : public FrameSystem {
public:
    explicit FramePacedOutput(Mixer& mixer);  // the mixer must outlive the output
    ~FramePacedOutput() override;
    FramePacedOutput(const FramePacedOutput&) = delete;
    FramePacedOutput& operator=(const FramePacedOutput&) = delete;

    bool Open(const std::string& path);  // starts taking part in the frame; false when unwritable
    void Close();

    // Mixes and writes the sound of `seconds` of real time.
    void Advance(double seconds);

    void Draw() override;  // the frame's sound, after everything that could cue one this frame

private:
    Mixer& mixer_;
    WavRecorder file_;
    std::vector<float> block_;
    double owed_ = 0.0;  // frames of sound due but not yet whole
};

}  // namespace sb::audio
