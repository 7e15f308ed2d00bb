#include "platform/replay/Recorder.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include "platform/console/Console.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/packages/AdSimulation.h"
#include "platform/replay/StoreText.h"
#include "platform/replay/Take.h"
#include "platform/services/DebugLog.h"

namespace sb::replay {

Recorder& Recorder::Get() {
    static Recorder recorder;
    return recorder;
}

Header Recorder::CurrentHeader(const std::string& game, std::uint32_t seed, const std::string& firstScene) {
    Header h;
    h.game = game;
    h.seed = seed;
    h.screenWidth = Screen::width();
    h.screenHeight = Screen::height();
    h.firstScene = firstScene;
    h.store = SnapshotStore();
    return h;
}

bool Recorder::Start(const std::string& path, const Header& header, std::string& error) {
    Stop();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = path + ": cannot write the replay (" + std::strerror(errno) + ")";
        return false;
    }
    std::ostringstream text;
    WriteHeader(text, header);
    const std::string head = text.str();
    if (std::fwrite(head.data(), 1, head.size(), file) != head.size() || std::fflush(file) != 0) {
        error = path + ": cannot write the replay (" + std::strerror(errno) + ")";
        std::fclose(file);
        return false;
    }
    file_ = file;
    path_ = path;
    if (!take_) pending_.clear();
    Listen();
    NoteVideoLength();
    Debug::Info("Recording the session into " + path);
    return true;
}

void Recorder::Stop() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    Listen();
    Debug::Info("Recording ended: " + path_);
}

void Recorder::StartTake(Take& take) {
    if (!file_) pending_.clear();
    take_ = &take;
    Listen();
    NoteVideoLength();
}

// How long a video plays is the program's choice (seconds in the window, none headless), not
// the session's: it is noted, so the session plays back with its videos as long as they were.
void Recorder::NoteVideoLength() {
    char line[48];
    std::snprintf(line, sizeof line, "ads length %g", static_cast<double>(AdSimulation::VideoLength()));
    Note(line);
}

void Recorder::StopTake() {
    take_ = nullptr;
    Listen();
}

void Recorder::SetPaused(bool paused) {
    paused_ = paused;
    // Dropped both on pausing and on resuming, so no line crosses the border. The command mark
    // goes too, as it would point into text that is gone.
    pending_.clear();
    commandStart_ = std::string::npos;
}

// The recorder joins the frame once and stays (idle while nothing records):
// it may stop from inside its own BeginFrame, while the engine walks its systems.
void Recorder::Listen() {
    const bool wanted = file_ || take_;
    if (wanted) {
        // Joining only once keeps BeginFrame from running twice in a frame after a second
        // recording starts.
        if (!joined_) Engine::Get().AddSystem(this);
        joined_ = true;
    } else {
        pending_.clear();
    }
    console::Console::Get().SetObserver(wanted ? this : nullptr);
}

void Recorder::Note(const std::string& line) {
    if (!recording()) return;
    pending_ += line;
    pending_ += '\n';
}

// A command is noted as it starts: one that runs frames (a load waits for its
// scene) must stand before them in the file.
void Recorder::Starting(const std::vector<console::Word>& words) {
    commandStart_ = std::string::npos;
    if (!recording() || words.empty() || !IsReplayableCommand(words[0].head)) return;
    // Marks where the line begins, so Answered() can cut it off again.
    commandStart_ = pending_.size();
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i) pending_ += ' ';
        pending_ += words[i].Text();
    }
    pending_ += '\n';
}

// A failed command is cut back to its mark: with 40 bytes waiting and a 12-byte line added, the
// buffer returns to 40. If a frame began meanwhile, the mark is npos and the line stays.
void Recorder::Answered(const std::vector<console::Word>&, const console::Reply& reply) {
    if (reply.outcome != console::Outcome::Ok && commandStart_ != std::string::npos && commandStart_ <= pending_.size())
        pending_.resize(commandStart_);
    commandStart_ = std::string::npos;
}

void Recorder::BeginFrame() {
    if (!recording()) return;
    AppendFrameLine(pending_, Time::unscaledDeltaTime());
    // A failed write gives up the file only. With a take set, the buffer survives Listen() and the
    // take still receives this frame.
    if (file_) WriteToFile();
    // Append() returning false ends the take, while a file recording goes on.
    if (take_ && !take_->Append(pending_)) StopTake();
    pending_.clear();
    commandStart_ = std::string::npos;  // written with its frame: it stays
}

void Recorder::WriteToFile() {
    const bool written = std::fwrite(pending_.data(), 1, pending_.size(), file_) == pending_.size() &&
                         std::fflush(file_) == 0;
    if (written) return;
    // The message is built before fclose, which could change errno.
    Debug::Error(path_ + ": cannot write the replay (" + std::strerror(errno) + "); recording stopped");
    std::fclose(file_);
    file_ = nullptr;
    Listen();
}

}  // namespace sb::replay
