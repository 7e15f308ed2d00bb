// The screen-space part of a frame as one triangle list: the overlay tint first, then every UI
// item in list order, rects and text alike sampling the font atlas (rects its solid patch).
// One list keeps the order exact and costs one draw call.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/FontAtlas.h"

#include <vector>

namespace sb::render {

struct UiVertex {
    glm::vec2 position;  // window pixels, origin top left
    glm::vec2 uv;
    glm::vec4 colour;
};

class UiBatch {
public:
    void Build(const DrawList& list, glm::ivec2 viewport, const FontAtlas& font);
    const std::vector<UiVertex>& Vertices() const { return vertices_; }

private:
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour);
    void AddRect(const UiRect& rect, const FontAtlas& font);
    void AddRing(const UiRect& rect, float fill, glm::vec2 solid);
    void AddText(const UiText& text, const FontAtlas& font);

    std::vector<UiVertex> vertices_;
    std::vector<GlyphQuad> glyphs_;  // scratch, kept for its capacity
};

}  // namespace sb::render
