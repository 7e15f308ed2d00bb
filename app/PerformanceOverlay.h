// The performance overlay of the window (F3): frames per second, a graph of the frame
// times of the last seconds, and what the last frame cost: draw calls, triangles and the
// time spent in physics steps.  Drawn through the UI path, over everything else, on the
// screen's left side where it hides none of the level's map or buttons.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/RenderStats.h"

namespace sb {

class PerformanceOverlay {
public:
    static constexpr float kGraphSeconds = 5;

    bool IsShown() const { return shown_; }
    // True when the key was F3 (which shows or hides the overlay).
    bool OnKeyDown(const std::string& key);
    // One frame: its real time, what it drew, and its seconds in physics steps.
    void Record(float frameSeconds, const render::RenderStats& stats, double physicsSeconds);
    void AppendTo(render::DrawList& list, glm::ivec2 screen) const;

    // Frames per second over the last second of records (0 before any).
    float FramesPerSecond() const;
    std::string SummaryLine() const;

private:
    // Seconds per frame, newest at `newest_`, going back `count_`: about kGraphSeconds of
    // them, at most kMaxFrames (five seconds at 200 fps), so recording never allocates.
    static constexpr size_t kMaxFrames = 1000;
    float Back(size_t age) const { return frames_[(newest_ + kMaxFrames - age) % kMaxFrames]; }

    bool shown_ = false;
    std::array<float, kMaxFrames> frames_{};
    size_t newest_ = 0;
    size_t count_ = 0;
    float graphed_ = 0;  // the sum of the frames kept
    render::RenderStats stats_;
    double physicsSeconds_ = 0;
};

}  // namespace sb
