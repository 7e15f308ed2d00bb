/*
 * Keeps recent frame times in a ring buffer and draws them as text and a bar graph. Record adds a
 * frame and drops old ones, holding a running sum so that it need not add up the buffer again; the
 * other methods read back from the newest frame. Recording does not depend on the overlay being
 * shown, so the graph already has its history when F3 opens it.
 */
#include "app/PerformanceOverlay.h"

#include <algorithm>
#include <cstdio>

namespace sb {
namespace {

// The panel's width, graph height and line height are screen pixels; AppendTo scales only the
// panel's left and top offsets.
constexpr float kPanelWidth = 360;
constexpr float kGraphHeight = 80;
constexpr float kGraphTopMs = 50;  // a bar reaching the top took 50 ms or more
constexpr float kLine = 22;
// In the game's layout units (a 1280x720 screen): the left side under the level's power bar
// and pause button, clear of the map in the top right and of the stick at the foot.
constexpr glm::vec2 kReference{1280, 720};
constexpr float kLeft = 10, kTop = 134;

glm::vec4 BarColour(float ms) {
    if (ms <= 17.5f) return {0.35f, 0.85f, 0.45f, 0.9f};  // a 60 Hz frame
    // Up to about two 60 Hz frames (33.3 ms).
    if (ms <= 34) return {0.95f, 0.8f, 0.3f, 0.9f};
    return {0.95f, 0.35f, 0.3f, 0.9f};
}

}  // namespace

bool PerformanceOverlay::OnKeyDown(const std::string& key) {
    if (key != "F3") return false;
    shown_ = !shown_;
    return true;
}

void PerformanceOverlay::Record(float frameSeconds, const render::RenderStats& stats, double physicsSeconds) {
    // In a full ring the oldest frame sits in the slot about to be overwritten, so its time must
    // leave the sum first.
    if (count_ == kMaxFrames) graphed_ -= Back(kMaxFrames - 1);
    else ++count_;
    newest_ = (newest_ + 1) % kMaxFrames;
    frames_[newest_] = frameSeconds;
    graphed_ += frameSeconds;
    // Drops the oldest frame only while the rest still cover the graph's span: with frames of 1 s,
    // the sixth makes 6 - 1 = 5, so one goes and five stay. The newest frame is kept even if it
    // alone is longer than the span.
    while (count_ > 1 && graphed_ - Back(count_ - 1) >= kGraphSeconds) {
        graphed_ -= Back(count_ - 1);
        --count_;
    }
    stats_ = stats;
    physicsSeconds_ = physicsSeconds;
}

// Adds whole frames until they reach a second, then divides by their real sum: frames of 0.4 s
// give 3 / 1.2 = 2.5. With less than a second recorded it uses what there is.
float PerformanceOverlay::FramesPerSecond() const {
    float seconds = 0;
    int count = 0;
    for (size_t age = 0; age < count_ && seconds < 1; ++age, ++count) seconds += Back(age);
    return seconds > 0 ? static_cast<float>(count) / seconds : 0;
}

std::string PerformanceOverlay::SummaryLine() const {
    char line[160];
    const float last = count_ == 0 ? 0 : Back(0) * 1000;
    std::snprintf(line, sizeof line, "%.0f fps  %.1f ms  %d draw calls  %ld triangles  physics %.2f ms",
                  FramesPerSecond(), last, stats_.drawCalls, stats_.triangles, physicsSeconds_ * 1000);
    return line;
}

void PerformanceOverlay::AppendTo(render::DrawList& list, glm::ivec2 screen) const {
    if (!shown_) return;
    const float scale = std::min(static_cast<float>(screen.x) / kReference.x, static_cast<float>(screen.y) / kReference.y);
    const float left = kLeft * scale;
    const float right = left + kPanelWidth;
    const float top = kTop * scale;
    // Room for four text lines; it has to grow with the number of rows in text below.
    const float textBottom = top + 8 + 4 * kLine;
    const float graphBottom = textBottom + kGraphHeight + 8;
    list.ui.push_back(render::UiRect{{left, top}, {right, graphBottom + 6}, {0.02f, 0.02f, 0.05f, 0.8f}});

    char text[4][96];
    const float last = count_ == 0 ? 0 : Back(0) * 1000;
    std::snprintf(text[0], sizeof text[0], "%.0f fps   %.1f ms", FramesPerSecond(), last);
    std::snprintf(text[1], sizeof text[1], "draw calls %d", stats_.drawCalls);
    std::snprintf(text[2], sizeof text[2], "triangles %ld", stats_.triangles);
    std::snprintf(text[3], sizeof text[3], "physics %.2f ms", physicsSeconds_ * 1000);
    float y = top + 4;
    for (const char* line : text) {
        list.ui.push_back(render::UiText{{left + 10, y}, {right - 10, y + kLine}, line, 20, {0.9f, 0.92f, 0.95f, 1},
                                         render::UiText::Left});
        y += kLine;
    }

    // The graph: one bar per frame, newest on the right, over the last kGraphSeconds.
    const float graphLeft = left + 10, graphRight = right - 10;
    const float graphTop = graphBottom - kGraphHeight;
    list.ui.push_back(render::UiRect{{graphLeft, graphTop}, {graphRight, graphBottom}, {0.1f, 0.1f, 0.14f, 0.9f}});
    // 340 pixels over 5 s make 68 pixels per second.
    const float perSecond = (graphRight - graphLeft) / kGraphSeconds;
    float x = graphRight;
    for (size_t age = 0; age < count_ && x > graphLeft; ++age) {
        // A bar is at least one pixel wide, so frames shorter than about 14.7 ms take more room
        // than their time and the graph fills before reaching back five seconds.
        const float width = std::max(1.0f, Back(age) * perSecond);
        const float ms = Back(age) * 1000;
        // A 25 ms frame gives a bar of 40 pixels, half the graph; from 50 ms on the height stays
        // at the full 80.
        const float height = kGraphHeight * std::min(1.0f, ms / kGraphTopMs);
        // The oldest bar is cut off at the graph's left edge.
        list.ui.push_back(render::UiRect{{std::max(graphLeft, x - width), graphBottom - height}, {x, graphBottom},
                                         BarColour(ms)});
        x -= width;
    }
    // The 60 Hz budget as a thin line.
    const float budget = graphBottom - kGraphHeight * (16.7f / kGraphTopMs);
    list.ui.push_back(render::UiRect{{graphLeft, budget}, {graphRight, budget + 1}, {1, 1, 1, 0.5f}});
}

}  // namespace sb
