// Watching a level again.  From the moment a scene the game names starts (its
// levels), the session is recorded into a take in memory.  On request (the
// result panel's REPLAY button) the take plays back in the running game from
// the scene's start, at 1x or 2x; at its end, or skipped to its end, the game
// stands where it stood when watching began: the same scene state (the
// playback repeats it exactly) and the same store (the playback reads and
// writes a stand-in, the player's values are set aside).
// The program's frame runners call Frame() in place of Engine::RunFrame().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sb::replay {

class Take;

class Rewatch {
public:
    static constexpr int kSkipFramesPerFrame = 240;  // recorded frames run per shown frame when skipping

    static Rewatch& Get();

    // Asked between frames as each scene starts: whether to record it.  Until
    // this is set nothing is recorded.
    void SetTakenWhen(std::function<bool()> isTaken);
    // A recorded session playing back (--replay) never starts a watch: every
    // frame it runs is the recording's own.
    void SetWatchingAllowed(bool allowed);

    // One frame of `realDelta` real seconds: a live frame, or while watching,
    // the recorded frames that time covers (twice as many at 2x).
    void Frame(float realDelta);

    // Watching begins after the frame that asks for it.
    void Request();
    // A take of the running scene is there, whole, to be watched.
    bool CanWatch() const;
    bool watching() const { return watch_ != nullptr; }
    int speed() const;
    void SetSpeed(int speed);  // 1 or 2; anything else is held to the nearer
    // Esc: the rest of the take runs without waiting, then the game is back.
    void SkipToEnd();
    bool skipping() const;
    float progress() const;  // through the take, 0 to 1, while watching
    const Take* take() const { return take_.get(); }

    struct Outcome {
        std::string scene;
        std::uint64_t played = 0;   // the state where the take ended
        std::uint64_t watched = 0;  // the state where its playback ended
        bool storeKept = false;     // the store came back exactly as it was
        bool Matched() const { return played == watched && storeKept; }
    };
    // The last watch that ran to its end.
    const std::optional<Outcome>& lastWatch() const { return last_; }

    // Forgets the take, the request and any watch (a test's fresh world).
    void Reset();

private:
    struct Watch;
    Rewatch();
    ~Rewatch();
    void AfterLiveFrame();
    void SceneStarted(const std::string& scene);
    void BeginWatching();
    void PlayFor(float realDelta);
    void FinishWatching();

    std::function<bool()> isTaken_;
    bool allowed_ = true;
    bool requested_ = false;
    std::uint64_t seenActivation_ = 0;
    std::unique_ptr<Take> take_;
    std::unique_ptr<Watch> watch_;
    std::optional<Outcome> last_;
};

}  // namespace sb::replay
