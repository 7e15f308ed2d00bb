// Writes a stereo 32-bit float WAV file at the mixer's rate, a block at a time; the sizes
// in its header are brought up to date when it closes, so the file is complete then.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace sb::audio {

class WavRecorder {
public:
    WavRecorder() = default;
    WavRecorder(const WavRecorder&) = delete;
    WavRecorder& operator=(const WavRecorder&) = delete;
    ~WavRecorder();

    // False, with an error line naming the file and the reason, when it cannot be written.
    bool Open(const std::string& path);
    void Write(const float* stereo, std::size_t frames);
    void Close();  // harmless when not open
    bool IsOpen() const { return file_ != nullptr; }
    std::uint64_t FramesWritten() const { return frames_; }

private:
    void WriteHeader();

    std::FILE* file_ = nullptr;
    std::string path_;
    std::uint64_t frames_ = 0;
};

}  // namespace sb::audio
