/*
 * Walks the replay's steps with a single cursor: command lines go to the console, and a frame step
 * goes to the callback and ends the call. SetUp() belongs before the first Next(), so that the
 * inputs meet the recorded seed, screen and store. The replay and the error stream are held by
 * reference and must outlive the playback.
 */
#include "platform/replay/Playback.h"

#include <ostream>

#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/replay/StoreText.h"

namespace sb::replay {

Playback::Playback(const Replay& replay, std::string name, std::function<bool(float delta)> runFrame,
                   std::ostream& err)
    : replay_(replay), name_(std::move(name)), runFrame_(std::move(runFrame)), err_(err) {
    // Every frame a command ran while recording (a load runs two) is in the file.
    host_.runFrame = [] {};
    host_.screenshot = [](const std::string&) { return false; };
}

void Playback::SetUp() {
    const Header& header = replay_.header;
    Screen::SetSize(header.screenWidth, header.screenHeight);
    Random::Seed(header.seed);
    RestoreStore(header.store);
}

// Looks past command lines to the next frame without moving the cursor.
float Playback::NextFrameDelta() const {
    for (std::size_t i = next_; i < replay_.steps.size(); ++i)
        if (replay_.steps[i].kind == Step::Kind::Frame) return replay_.steps[i].delta;
    return -1;
}

float Playback::progress() const {
    const std::size_t total = replay_.steps.size();
    // A replay without steps counts as finished, which avoids dividing zero by zero; 3 steps done
    // of 4 give 0.75.
    return total == 0 ? 1.0f : static_cast<float>(next_) / static_cast<float>(total);
}

bool Playback::Next() {
    const std::vector<Step>& steps = replay_.steps;
    for (; next_ < steps.size(); ++next_) {
        const Step& step = steps[next_];
        if (step.kind == Step::Kind::Frame) {
            // The cursor moves on before the frame runs, so code called from that frame sees it as
            // played, and it is not repeated if the callback returns false.
            ++next_;
            return runFrame_(step.delta);
        }
        console::Reply reply = console::Console::Get().Execute(step.line, host_);
        if (reply.outcome != console::Outcome::Ok) {
            err_ << name_ << ":" << step.offset << ": the recorded input \"" << step.line
                 << "\" failed: " << reply.message << "\n";
            code_ = 2;
            // Jumping to the end makes each later Next() return false and stops the remaining
            // inputs from running in a state they were not recorded in.
            next_ = steps.size();
            return false;
        }
    }
    return false;
}

}  // namespace sb::replay
