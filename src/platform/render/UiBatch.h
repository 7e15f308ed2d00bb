// The screen-space part of a frame as one triangle list: the overlay tint first (a vignette
// from the window's edges), then every UI item in list order.  The list is cut into runs of solid shapes and of glyphs: solid pixels,
// most of the UI, need no look into the font atlas, which a software rasteriser pays dearly
// for; a run per change of kind keeps the order exact.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/FontAtlas.h"

#include <initializer_list>
#include <vector>

namespace sb::render {

struct UiVertex {
    glm::vec2 position;  // window pixels, origin top left
    glm::vec2 uv;
    glm::vec4 colour;
};

// Consecutive vertices of one kind: solid colour, or glyphs read from the font atlas.
struct UiRun {
    int first = 0;
    int count = 0;
    bool glyphs = false;
};

class UiBatch {
public:
    void Build(const DrawList& list, glm::ivec2 viewport, const FontAtlas& font);
    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<UiRun>& Runs() const { return runs_; }

private:
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour, bool glyph);
    void Add(std::initializer_list<UiVertex> vertices, bool glyphs);
    void AddVignette(glm::vec4 colour, glm::vec2 screen, glm::vec2 solid);
    void AddFrameBand(glm::vec2 outerMin, glm::vec2 outerMax, glm::vec2 innerMin, glm::vec2 innerMax,
                      glm::vec4 outerColour, glm::vec4 innerColour, glm::vec2 solid);
    void AddRect(const UiRect& rect, const FontAtlas& font);
    void AddRing(const UiRect& rect, float fill, glm::vec2 solid);
    void AddText(const UiText& text, const FontAtlas& font);

    std::vector<UiVertex> vertices_;
    std::vector<UiRun> runs_;
    std::vector<GlyphQuad> glyphs_;  // scratch, kept for its capacity
};

}  // namespace sb::render
