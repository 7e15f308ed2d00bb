// The UI font baked into one greyscale atlas with stb_truetype at two pixel sizes; any other
// size is the nearest bake scaled.  Measuring and laying out text need no OpenGL, so layout
// code can measure labels headless.
#pragma once

#include "platform/render/DrawList.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sb::render {

struct GlyphQuad {
    glm::vec2 min, max;      // pixels
    glm::vec2 uvMin, uvMax;  // atlas coordinates
};

class FontAtlas {
public:
    // Reads and bakes a TrueType file; false with Error() when it cannot.
    bool Load(const std::string& path);
    bool Loaded() const { return !pixels_.empty(); }
    const std::string& Error() const { return error_; }

    // Width of the widest line and the height of all lines, for text `size` pixels tall.
    glm::vec2 Measure(std::string_view text, float size) const;

    // Quads of the text laid out inside its rect: aligned as asked, the block of lines centred
    // vertically.  Appends to `out`.
    void Layout(const UiText& text, std::vector<GlyphQuad>& out) const;

    // The atlas: one byte of coverage per texel, rows top first.  A small patch of it is solid,
    // so plain rectangles can be drawn through the same texture.
    glm::ivec2 AtlasSize() const { return {kAtlasWidth, kAtlasHeight}; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    glm::vec2 SolidUv() const;

    static constexpr int kAtlasWidth = 1024;
    static constexpr int kAtlasHeight = 1024;

private:
    struct Glyph {
        float x0, y0, x1, y1;       // atlas texels
        float xoff, yoff, xoff2, yoff2, advance;  // bake pixels, relative to the pen on the baseline
    };
    static constexpr std::array<float, 2> kBakeSizes{24.0f, 64.0f};
    // Printable ASCII, Latin-1, and the en and em dashes the game's notices use.
    static constexpr char32_t kDashes = 0x2013;
    static constexpr int kDashCount = 2;
    static constexpr int kGlyphCount = (127 - 32) + (256 - 160) + kDashCount;

    struct Bake {
        float size;
        std::array<Glyph, kGlyphCount> glyphs;
    };

    const Bake& BakeFor(float size) const;
    const Glyph& GlyphFor(const Bake& bake, char32_t codepoint) const;
    float LineWidth(std::string_view line, float size) const;

    std::vector<std::uint8_t> pixels_;
    std::array<Bake, kBakeSizes.size()> bakes_{};
    float ascentShare_ = 0.8f;  // of the line height, above the baseline
    std::string error_;
};

}  // namespace sb::render
