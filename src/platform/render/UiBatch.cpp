// Building the UI triangle list from the overlay and the UI items.
#include "platform/render/UiBatch.h"

#include <cmath>

#include <algorithm>

namespace sb::render {
namespace {

// The overlay's vignette: full strength at the window's edge, most of it gone a band in, and
// nothing left inside the clear middle, so what the player aims at stays readable.
constexpr float kVignetteBand = 0.12f;        // of the window's width and height, from each edge
constexpr float kVignetteBandStrength = 0.5f;  // of the edge's alpha, at the band's inner side
constexpr float kVignetteClear = 0.28f;       // where the tint has faded out, from each edge

}  // namespace

void UiBatch::Build(const DrawList& list, glm::ivec2 viewport, const FontAtlas& font) {
    vertices_.clear();
    runs_.clear();
    if (list.overlay.colour.a > 0.0f) AddVignette(list.overlay.colour, glm::vec2(viewport), font.SolidUv());
    for (const UiItem& item : list.ui) {
        if (const auto* rect = std::get_if<UiRect>(&item)) AddRect(*rect, font);
        else AddText(std::get<UiText>(item), font);
    }
}

// Appends vertices, extending the last run if it is of the same kind and otherwise opening a new
// one. The run's start is taken before the insert, so runs follow each other without gaps. Two
// plain rects, three glyphs and another rect give runs of 12 from 0, 18 from 12 and 6 from 30.
void UiBatch::Add(std::initializer_list<UiVertex> vertices, bool glyphs) {
    if (runs_.empty() || runs_.back().glyphs != glyphs)
        runs_.push_back({static_cast<int>(vertices_.size()), 0, glyphs});
    runs_.back().count += static_cast<int>(vertices.size());
    vertices_.insert(vertices_.end(), vertices);
}

// Two triangles sharing the diagonal from top left to bottom right. The rotated rect and the ring
// list their corners in the same turning sense, so all shapes have one winding.
void UiBatch::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour,
                      bool glyph) {
    const UiVertex topLeft{min, uvMin, colour};
    const UiVertex topRight{{max.x, min.y}, {uvMax.x, uvMin.y}, colour};
    const UiVertex bottomLeft{{min.x, max.y}, {uvMin.x, uvMax.y}, colour};
    const UiVertex bottomRight{max, uvMax, colour};
    Add({topLeft, bottomLeft, bottomRight, topLeft, bottomRight, topRight}, glyph);
}

void UiBatch::AddVignette(glm::vec4 colour, glm::vec2 screen, glm::vec2 solid) {
    const glm::vec2 band = screen * kVignetteBand, clear = screen * kVignetteClear;
    const glm::vec4 banded{glm::vec3(colour), colour.a * kVignetteBandStrength};
    const glm::vec4 gone{glm::vec3(colour), 0.0f};
    AddFrameBand({0.0f, 0.0f}, screen, band, screen - band, colour, banded, solid);
    AddFrameBand(band, screen - band, clear, screen - clear, banded, gone, solid);
}

// The ring between two nested rects as four trapezoids, shading from the outer colour to the inner.
void UiBatch::AddFrameBand(glm::vec2 outerMin, glm::vec2 outerMax, glm::vec2 innerMin, glm::vec2 innerMax,
                           glm::vec4 outerColour, glm::vec4 innerColour, glm::vec2 solid) {
    const glm::vec2 outer[4] = {outerMin, {outerMax.x, outerMin.y}, outerMax, {outerMin.x, outerMax.y}};
    const glm::vec2 inner[4] = {innerMin, {innerMax.x, innerMin.y}, innerMax, {innerMin.x, innerMax.y}};
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        const UiVertex outerA{outer[side], solid, outerColour}, outerB{outer[next], solid, outerColour};
        const UiVertex innerA{inner[side], solid, innerColour}, innerB{inner[next], solid, innerColour};
        Add({outerA, innerA, innerB, outerA, innerB, outerB}, false);
    }
}

void UiBatch::AddRect(const UiRect& rect, const FontAtlas& font) {
    // Written so a NaN fill amount draws nothing rather than a garbage quad.
    if (!(rect.fillAmount > 0.0f)) return;
    float fill = std::min(rect.fillAmount, 1.0f);
    glm::vec2 solid = font.SolidUv();
    // A ring leaves here, before rotation is read, so rotation has no effect on it.
    if (rect.ring) {
        AddRing(rect, fill, solid);
        return;
    }
    // Only the right edge moves with the fill: a rect from x 100 to 300 filled to 0.25 ends at
    // 150.
    glm::vec2 max{rect.min.x + (rect.max.x - rect.min.x) * fill, rect.max.y};
    // A rotation that is NaN or infinite is drawn unturned, as it would otherwise make every
    // corner NaN.
    if (rect.rotation == 0.0f || !std::isfinite(rect.rotation)) {
        AddQuad(rect.min, max, solid, solid, rect.colour, false);
        return;
    }
    // Turned about the centre of the whole rect, so a partly filled bar turns with its frame.
    const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
    const float c = std::cos(rect.rotation), s = std::sin(rect.rotation);
    // With y pointing down, a positive angle turns clockwise on screen.
    auto turn = [&](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        return centre + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    };
    const UiVertex topLeft{turn(rect.min), solid, rect.colour};
    const UiVertex topRight{turn({max.x, rect.min.y}), solid, rect.colour};
    const UiVertex bottomLeft{turn({rect.min.x, max.y}), solid, rect.colour};
    const UiVertex bottomRight{turn(max), solid, rect.colour};
    Add({topLeft, bottomLeft, bottomRight, topLeft, bottomRight, topRight}, false);
}

void UiBatch::AddRing(const UiRect& rect, float fill, glm::vec2 solid) {
    constexpr int kSegments = 48;  // of a full ring; smooth at button sizes
    constexpr float kThickness = 0.16f;  // of the outer radius
    const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
    // The shorter side sets the radius, so the ring stays a circle inside an oblong rect: 60 by 40
    // gives an outer radius of 20 and an inner one of 16.8.
    const float outer = std::min(rect.max.x - rect.min.x, rect.max.y - rect.min.y) * 0.5f;
    const float inner = outer * (1.0f - kThickness);
    // The count is rounded up and the sweep is shared evenly among the segments, so the ring ends
    // exactly at the fill. A fill of 0.26 gives 13 segments of 7.2 degrees, ending at 93.6.
    const int segments = std::max(1, static_cast<int>(std::ceil(fill * kSegments)));
    const float sweep = fill * 2.0f * 3.14159265f;
    auto at = [&](float radius, int i) {
        const float a = sweep * static_cast<float>(i) / static_cast<float>(segments);  // clockwise from the top
        return centre + radius * glm::vec2(std::sin(a), -std::cos(a));
    };
    for (int i = 0; i < segments; ++i) {
        // Each segment's end points are computed just as the next one's start points, so
        // neighbours meet without a crack.
        const UiVertex outerA{at(outer, i), solid, rect.colour}, outerB{at(outer, i + 1), solid, rect.colour};
        const UiVertex innerA{at(inner, i), solid, rect.colour}, innerB{at(inner, i + 1), solid, rect.colour};
        Add({outerA, innerA, innerB, outerA, innerB, outerB}, false);
    }
}

void UiBatch::AddText(const UiText& text, const FontAtlas& font) {
    // The scratch list is emptied for each text; if the layout yields no quads, no vertices are
    // added and no run is opened.
    glyphs_.clear();
    font.Layout(text, glyphs_);
    for (const GlyphQuad& glyph : glyphs_)
        AddQuad(glyph.min, glyph.max, glyph.uvMin, glyph.uvMax, text.colour, true);
}

}  // namespace sb::render
