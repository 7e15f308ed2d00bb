// Records a session into a replay file as it is played: the header once, then
// every input line as it arrives (window events through the input feed,
// console commands through the console), and at the start of every frame the
// frame's step.  Each frame goes to the file in one write and is flushed, so a
// crash or a kill leaves a file readable up to the last frame that began.
// The same lines can also go to a take in memory (a level recorded from its
// start, to be watched again), with or without a file.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/replay/ReplayFile.h"

namespace sb::replay {

class Take;

class Recorder : public FrameSystem, private console::Console::Observer {
public:
    static Recorder& Get();

    // The header as the game stands now: the store's values, the screen size.
    static Header CurrentHeader(const std::string& game, std::uint32_t seed, const std::string& firstScene);

    // False, with `error` saying why, when the file cannot be written.
    bool Start(const std::string& path, const Header& header, std::string& error);
    void Stop();
    bool recordingFile() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }

    // Frames from the next one on also go to `take`, until StopTake() or until
    // the take is full (it says so).  The take must outlive its recording.
    void StartTake(Take& take);
    void StopTake();
    // While paused (a take is being watched) nothing is recorded: the frames
    // watched are not the session's own.
    void SetPaused(bool paused);

    // Whether inputs are being noted, for the file or for a take.
    bool recording() const { return (file_ || take_) && !paused_; }

    // An input the next frame will consume, as a console line.
    void Note(const std::string& line);

    void BeginFrame() override;

private:
    Recorder() = default;
    void Listen();  // hears the frame and the console while anything records
    void NoteVideoLength();
    void WriteToFile();
    void Starting(const std::vector<console::Word>& words) override;
    void Answered(const std::vector<console::Word>& words, const console::Reply& reply) override;

    std::FILE* file_ = nullptr;
    std::string path_;
    Take* take_ = nullptr;
    bool paused_ = false;
    bool joined_ = false;  // to the engine's frame
    std::string pending_;  // kept between frames, so its capacity is reused
    // Where the running command's line starts in pending_, so a command that
    // fails before any frame ran leaves no trace; npos when none is pending.
    std::size_t commandStart_ = std::string::npos;
};

}  // namespace sb::replay
