/*
 * Streams stereo float samples to a WAV file whose length is unknown until the end. Open() writes
 * a header for zero frames to reserve its 58 bytes, Write() appends samples and counts them, and
 * Close() writes the header again with the final count. The destructor closes too, so a recorder
 * that goes out of scope still gets its sizes filled in.
 */
#include "platform/audio/WavRecorder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/audio/Clip.h"
#include "platform/services/DebugLog.h"

namespace sb::audio {
namespace {

constexpr std::uint16_t kFloatFormat = 3;  // WAVE_FORMAT_IEEE_FLOAT
constexpr std::uint16_t kChannels = 2;
constexpr std::uint32_t kBytesPerFrame = kChannels * sizeof(float);
// A WAV file's sizes are 32-bit; past this the header says "as long as the file".
constexpr std::uint64_t kMaxFrames = (0xFFFFFFFFull - 64) / kBytesPerFrame;

static_assert(std::endian::native == std::endian::little, "samples are written as they lie in memory");

// Moves the caller's pointer along as it writes, lowest byte first: 0x0102 in 2 bytes becomes 02
// 01.
void PutLe(std::uint8_t*& at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) *at++ = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

WavRecorder::~WavRecorder() { Close(); }

bool WavRecorder::Open(const std::string& path) {
    // Finishes a recording still under way before its handle is replaced.
    Close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        Debug::Error("Cannot write the sound to " + path + ": " + std::strerror(errno) + "; nothing is recorded");
        return false;
    }
    path_ = path;
    frames_ = 0;
    WriteHeader();
    return true;
}

void WavRecorder::WriteHeader() {
    // The cap comes before the narrowing, so neither this product nor the 50 added to it below can
    // wrap round 32 bits.
    const auto dataBytes = static_cast<std::uint32_t>(std::min(frames_, kMaxFrames) * kBytesPerFrame);
    std::array<std::uint8_t, 58> header{};
    std::uint8_t* at = header.data();
    auto tag = [&](const char* four) {
        std::memcpy(at, four, 4);
        at += 4;
    };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 58 - 8 = 50 header bytes, plus the
    // samples.
    PutLe(at, 50 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLe(at, 18, 4);
    PutLe(at, kFloatFormat, 2);
    PutLe(at, kChannels, 2);
    PutLe(at, kSampleRate, 4);
    PutLe(at, kSampleRate * kBytesPerFrame, 4);
    PutLe(at, kBytesPerFrame, 2);
    PutLe(at, 32, 2);
    PutLe(at, 0, 2);  // no extension
    tag("fact");      // every non-PCM WAV carries its length in frames
    PutLe(at, 4, 4);
    PutLe(at, static_cast<std::uint32_t>(std::min(frames_, kMaxFrames)), 4);
    tag("data");
    PutLe(at, dataBytes, 4);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(header.data(), 1, header.size(), file_);
    // Back to the end, so that after Open() the first samples land behind the header and not over
    // it.
    std::fseek(file_, 0, SEEK_END);
}

void WavRecorder::Write(const float* stereo, std::size_t frames) {
    if (!file_ || frames == 0) return;
    // Samples go out as little-endian floats, which is how this machine holds them.
    if (std::fwrite(stereo, kBytesPerFrame, frames, file_) != frames) {
        Debug::Error("Writing the sound to " + path_ + " failed: " + std::strerror(errno) + "; the recording stops here");
        // The failed batch is not added to frames_, so the closing header counts only batches
        // written in full.
        Close();
        return;
    }
    frames_ += frames;
}

void WavRecorder::Close() {
    // Makes a second call harmless, as when the destructor follows an explicit Close().
    if (!file_) return;
    WriteHeader();
    if (std::fclose(file_) != 0) Debug::Error("Closing the recording " + path_ + " failed: " + std::strerror(errno));
    file_ = nullptr;
}

}  // namespace sb::audio
