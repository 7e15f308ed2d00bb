/*
 * Finds the largest size, from the wanted one down to a readable minimum, at which a text fits its
 * room. Fit tries a size, wraps the text if asked, measures it and shrinks until it fits; both
 * wrapping and measuring use the one shared font.
 */
#include "platform/ui/TextFit.h"

#include <algorithm>

#include "platform/render/FontAtlas.h"
#include "platform/services/DataPaths.h"
#include "platform/services/DebugLog.h"

namespace sb::TextFit {
namespace {

// Each try is 6% smaller: 40, 37.6, about 35.3.
constexpr float kShrinkStep = 0.94f;

// Loaded once, on first use, so a failed load warns once and is not tried again.
const render::FontAtlas& Font() {
    static const render::FontAtlas font = [] {
        render::FontAtlas f;
        const std::string& path = DataPaths::Font();
        if (!path.empty() && !f.Load(path)) Debug::Warn("Text fitting: " + f.Error() + "; labels are not measured");
        return f;
    }();
    return font;
}

// Greedy breaks at spaces so no line is wider than `width` (a single word
// wider than that keeps its own line).
std::string Wrap(std::string_view text, float size, float width) {
    std::string out, line;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find_first_of(" \n", at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(at, end - at);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && Measure(candidate, size).x > width) {
            out += line + "\n";
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
        // A newline in the text ends the line even when there is room left, so breaks already
        // present are kept.
        if (end < text.size() && text[end] == '\n') {
            out += line + "\n";
            line.clear();
        }
        at = end + 1;
    }
    return out + line;
}

bool Fits(glm::vec2 extent, glm::vec2 room) { return extent.x <= room.x + 0.5f && extent.y <= room.y + 0.5f; }

}  // namespace

glm::vec2 Measure(std::string_view text, float size) { return Font().Measure(text, size); }

glm::vec2 Room(glm::vec2 box) {
    // Each side loses 6% of the width, but at least 3 pixels: a box 200 wide leaves 176, one 40
    // wide leaves 34.
    const float inset = std::max(3.0f, box.x * 0.06f);
    return {std::max(0.0f, box.x - 2.0f * inset), box.y};
}

Fitted Fit(std::string_view text, float size, glm::vec2 room, bool wrap) {
    Fitted f;
    const float smallest = kMinPixels;
    // Wrapping is redone at each size, since smaller letters move the breaks. The step is clamped
    // to the minimum, so that exact size is tried before giving up.
    for (float s = std::max(size, smallest);; s = std::max(smallest, s * kShrinkStep)) {
        f.size = s;
        f.text = wrap ? Wrap(text, s, room.x) : std::string(text);
        f.extent = Measure(f.text, s);
        if (Fits(f.extent, room)) return f;
        if (s <= smallest) break;
    }
    f.overflows = true;
    return f;
}

}  // namespace sb::TextFit
