// Baking the UI font with stb_truetype, and measuring and laying out lines of text.
#include "platform/render/FontAtlas.h"

// Our copy stays inside this file: a kit linked beside us (the editor's Dear ImGui) bakes its
// fonts with the system's stb_truetype and rect packer, which must not meet ours.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>

#include "platform/services/BoundedFile.h"

namespace sb::render {
namespace {

constexpr int kSolidRows = 4;  // kept out of the packer at the bottom of the atlas
constexpr char32_t kReplacement = U'?';

// Decodes one UTF-8 sequence at `at`, advancing it; malformed bytes read as '?'.
char32_t NextCodepoint(std::string_view text, std::size_t& at) {
    // Needs `at` inside the text. At least one byte is consumed on every call, so loops that run
    // until the end of a line always finish.
    auto byte = static_cast<unsigned char>(text[at++]);
    if (byte < 0x80) return byte;
    // The lead byte gives the number of bytes to follow; a stray continuation byte (0x80 to 0xBF)
    // cannot start a sequence and gives -1.
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
    if (extra < 0) return kReplacement;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. E2 80 93 starts as 2, becomes 0x80, then 0x2013, the en dash.
    char32_t codepoint = byte & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (at >= text.size()) return kReplacement;
        auto next = static_cast<unsigned char>(text[at]);
        // The offending byte is not consumed, so the next call starts on it: C3 followed by 'A'
        // reads as '?' and then 'A'.
        if ((next & 0xC0) != 0x80) return kReplacement;
        codepoint = (codepoint << 6) | (next & 0x3F);
        ++at;
    }
    return codepoint;
}

// Calls `line` for each '\n'-separated line of the text.
template <typename Each>
void ForEachLine(std::string_view text, Each&& line) {
    // Empty text still yields one empty line, and a trailing newline yields an empty last line, so
    // "a\n" counts as two.
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace

bool FontAtlas::Load(const std::string& path) {
    // The largest fonts Debian ships (CJK collections) are some 30 MB.
    constexpr std::size_t kMaxFontBytes = 64u << 20;
    BoundedRead read = ReadBoundedFile(path, kMaxFontBytes);
    if (!read.text) {
        error_ = "cannot read font " + path + ": " + read.error;
        return false;
    }
    const auto* font = reinterpret_cast<const unsigned char*>(read.text->data());
    stbtt_fontinfo info;
    // Emptiness is tested first because stb_truetype reads header bytes straight away. Index 0
    // picks the first font of a collection.
    if (read.text->empty() || !stbtt_InitFont(&info, font, stbtt_GetFontOffsetForIndex(font, 0))) {
        error_ = "cannot read font " + path;
        return false;
    }
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    // Descent is negative below the baseline, so the difference is the full height: 800 and -200
    // give 0.8. A font without height keeps the current share.
    if (ascent - descent > 0) ascentShare_ = static_cast<float>(ascent) / static_cast<float>(ascent - descent);

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kAtlasWidth * kAtlasHeight), 0);
    stbtt_pack_context pack;
    // The packer is told of 1020 rows, so no glyph can land in the solid ones, and leaves one
    // texel between glyphs against bleeding.
    if (!stbtt_PackBegin(&pack, pixels.data(), kAtlasWidth, kAtlasHeight - kSolidRows, kAtlasWidth, 1, nullptr)) {
        error_ = "cannot start packing the font atlas";
        return false;
    }
    bool packed = true;
    for (std::size_t b = 0; b < kBakeSizes.size(); ++b) {
        std::array<stbtt_packedchar, kGlyphCount> chars{};
        // The ranges fill one array back to back, 95 + 96 + 2 glyphs; GlyphFor() repeats these
        // offsets, so both must change together.
        stbtt_pack_range ranges[3] = {};
        ranges[0] = {kBakeSizes[b], 32, nullptr, 127 - 32, chars.data(), 0, 0};
        ranges[1] = {kBakeSizes[b], 160, nullptr, 256 - 160, chars.data() + (127 - 32), 0, 0};
        ranges[2] = {kBakeSizes[b], static_cast<int>(kDashes), nullptr, kDashCount,
                     chars.data() + (127 - 32) + (256 - 160), 0, 0};
        // Once one size fails to fit, later sizes are not tried, but the loop runs on so that the
        // packer is still closed below.
        packed = packed && stbtt_PackFontRanges(&pack, font, 0, ranges, 3);
        bakes_[b].size = kBakeSizes[b];
        for (int g = 0; g < kGlyphCount; ++g) {
            const stbtt_packedchar& c = chars[g];
            bakes_[b].glyphs[g] = {float(c.x0), float(c.y0), float(c.x1), float(c.y1), c.xoff, c.yoff, c.xoff2, c.yoff2, c.xadvance};
        }
    }
    stbtt_PackEnd(&pack);
    if (!packed) {
        error_ = "font atlas too small for " + path;
        return false;
    }
    std::fill(pixels.end() - kSolidRows * kAtlasWidth, pixels.end(), std::uint8_t{255});
    // Loaded() tests these pixels, so they are handed over only once every size has been packed.
    pixels_ = std::move(pixels);
    error_.clear();
    return true;
}

glm::vec2 FontAtlas::SolidUv() const {
    // The point (2, 1022) in texels lies two rows inside the four solid ones, so linear filtering
    // blends only full texels.
    return {2.0f / kAtlasWidth, (kAtlasHeight - kSolidRows / 2.0f) / kAtlasHeight};
}

const FontAtlas::Bake& FontAtlas::BakeFor(float size) const {
    // Relies on kBakeSizes ascending: size 20 takes the 24 bake, 30 shrinks the 64 one, and 100
    // enlarges it.
    for (const Bake& bake : bakes_)
        if (bake.size >= size) return bake;
    return bakes_.back();
}

const FontAtlas::Glyph& FontAtlas::GlyphFor(const Bake& bake, char32_t codepoint) const {
    // Codepoints outside the three baked ranges, control characters such as tab included, end up
    // as '?'. 0xE9 maps to 95 + 73 = 168.
    if (codepoint >= 32 && codepoint < 127) return bake.glyphs[codepoint - 32];
    if (codepoint >= 160 && codepoint < 256) return bake.glyphs[(127 - 32) + (codepoint - 160)];
    if (codepoint >= kDashes && codepoint < kDashes + kDashCount)
        return bake.glyphs[(127 - 32) + (256 - 160) + (codepoint - kDashes)];
    return bake.glyphs[kReplacement - 32];
}

float FontAtlas::LineWidth(std::string_view line, float size) const {
    const Bake& bake = BakeFor(size);
    float width = 0;
    // Advances add up in bake pixels and are scaled once at the end; there is no kerning, which
    // matches how Layout() moves its pen.
    for (std::size_t at = 0; at < line.size();) width += GlyphFor(bake, NextCodepoint(line, at)).advance;
    return width * size / bake.size;
}

glm::vec2 FontAtlas::Measure(std::string_view text, float size) const {
    // Written as a negated comparison so that a NaN size is turned away too.
    if (!Loaded() || text.empty() || !(size > 0.0f)) return {0.0f, 0.0f};
    float widest = 0;
    int lines = 0;
    ForEachLine(text, [&](std::string_view line) {
        widest = std::max(widest, LineWidth(line, size));
        ++lines;
    });
    return {widest, size * static_cast<float>(lines)};
}

void FontAtlas::Layout(const UiText& text, std::vector<GlyphQuad>& out) const {
    if (!Loaded() || text.text.empty() || !(text.size > 0.0f)) return;
    const Bake& bake = BakeFor(text.size);
    const float scale = text.size / bake.size;
    const glm::vec2 atlas(kAtlasWidth, kAtlasHeight);

    int lineCount = 0;
    ForEachLine(text.text, [&](std::string_view) { ++lineCount; });
    // Centres the block: a rect from 100 to 200 with two lines of size 20 starts at 130. A block
    // taller than its rect sticks out equally above and below.
    float top = (text.min.y + text.max.y - text.size * static_cast<float>(lineCount)) * 0.5f;

    ForEachLine(text.text, [&](std::string_view line) {
        float width = LineWidth(line, text.size);
        float x = text.align == UiText::Left     ? text.min.x
                  : text.align == UiText::Right  ? text.max.x - width
                                                 : (text.min.x + text.max.x - width) * 0.5f;
        float baseline = top + text.size * ascentShare_;
        for (std::size_t at = 0; at < line.size();) {
            const Glyph& g = GlyphFor(bake, NextCodepoint(line, at));
            // Glyphs without ink, such as the space, add no quad but still move the pen.
            if (g.x1 > g.x0) {
                out.push_back({{x + g.xoff * scale, baseline + g.yoff * scale},
                               {x + g.xoff2 * scale, baseline + g.yoff2 * scale},
                               glm::vec2(g.x0, g.y0) / atlas,
                               glm::vec2(g.x1, g.y1) / atlas});
            }
            x += g.advance * scale;
        }
        top += text.size;
    });
}

}  // namespace sb::render
