// Draws the UI triangle list over the scene with alpha blending, in window pixels: solid runs
// in plain colour, glyph runs through the font atlas.
#pragma once

#include "platform/render/FontAtlas.h"
#include "platform/render/RenderStats.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/UiBatch.h"

#include <epoxy/gl.h>

namespace sb::render {

class UiPass {
public:
    UiPass() = default;
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Uploads the font atlas; without a font, rects still draw (text then has no glyphs).
    bool Create(const FontAtlas& font, std::string& error);
    void Draw(const UiBatch& batch, glm::ivec2 viewport, RenderStats& stats);

private:
    ShaderProgram glyphs_, solid_;
    GLint glyphScreenSize_ = -1, solidScreenSize_ = -1, atlas_ = -1;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, texture_ = 0;
    std::size_t capacity_ = 0;  // in vertices
};

}  // namespace sb::render
