// The performance overlay of the window (F3): frames per second, a graph of the frame
// times of the last seconds, and what the last frame cost: draw calls, triangles and the
// time spent in physics steps.  Drawn through the UI path, over everything else.
#pragma once

#include <deque>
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
    bool shown_ = false;
    std::deque<float> frames_;  // seconds per frame, oldest first, about kGraphSeconds of them
    float graphed_ = 0;         // their sum
    render::RenderStats stats_;
    double physicsSeconds_ = 0;
};

}  // namespace sb
