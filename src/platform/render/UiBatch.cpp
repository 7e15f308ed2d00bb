// Building the UI triangle list from the overlay and the UI items.
#include "platform/render/UiBatch.h"

#include <algorithm>

namespace sb::render {

void UiBatch::Build(const DrawList& list, glm::ivec2 viewport, const FontAtlas& font) {
    vertices_.clear();
    if (list.overlay.colour.a > 0.0f) {
        glm::vec2 solid = font.SolidUv();
        AddQuad({0.0f, 0.0f}, glm::vec2(viewport), solid, solid, list.overlay.colour);
    }
    for (const UiItem& item : list.ui) {
        if (const auto* rect = std::get_if<UiRect>(&item)) AddRect(*rect, font);
        else AddText(std::get<UiText>(item), font);
    }
}

void UiBatch::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour) {
    const UiVertex topLeft{min, uvMin, colour};
    const UiVertex topRight{{max.x, min.y}, {uvMax.x, uvMin.y}, colour};
    const UiVertex bottomLeft{{min.x, max.y}, {uvMin.x, uvMax.y}, colour};
    const UiVertex bottomRight{max, uvMax, colour};
    vertices_.insert(vertices_.end(), {topLeft, bottomLeft, bottomRight, topLeft, bottomRight, topRight});
}

void UiBatch::AddRect(const UiRect& rect, const FontAtlas& font) {
    // Written so a NaN fill amount draws nothing rather than a garbage quad.
    if (!(rect.fillAmount > 0.0f)) return;
    float fill = std::min(rect.fillAmount, 1.0f);
    glm::vec2 max{rect.min.x + (rect.max.x - rect.min.x) * fill, rect.max.y};
    glm::vec2 solid = font.SolidUv();
    AddQuad(rect.min, max, solid, solid, rect.colour);
}

void UiBatch::AddText(const UiText& text, const FontAtlas& font) {
    glyphs_.clear();
    font.Layout(text, glyphs_);
    for (const GlyphQuad& glyph : glyphs_) AddQuad(glyph.min, glyph.max, glyph.uvMin, glyph.uvMax, text.colour);
}

}  // namespace sb::render
