// The UI's shader, atlas texture and streamed vertex buffer.
#include "platform/render/UiPass.h"

#include <cstddef>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>

namespace sb::render {
namespace {

// Both programs share this vertex shader. Positions arrive in window pixels with y growing
// downwards, so y is negated for clip space. On a 1280x720 screen, (0, 0) gives clip (-1, -1) and
// ends at (-1, 1), the top left; (1280, 720) ends at (1, -1), the bottom right.
constexpr const char* kUiVertex = R"(#version 330 core
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColour;
void main() {
    vec2 clip = aPosition / uScreenSize * 2.0 - 1.0;
    gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);
    vUv = aUv;
    vColour = aColour;
}
)";

// The atlas has a single channel, read here as coverage that scales the alpha and leaves the
// colour alone: alpha 0.5 at coverage 0.5 gives 0.25.
constexpr const char* kGlyphFragment = R"(#version 330 core
precision highp float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColour;
layout(location = 0) out vec4 fragColour;
void main() {
    fragColour = vec4(vColour.rgb, vColour.a * texture(uAtlas, vUv).r);
}
)";

constexpr const char* kSolidFragment = R"(#version 330 core
precision highp float;
in vec4 vColour;
layout(location = 0) out vec4 fragColour;
void main() {
    fragColour = vColour;
}
)";

// With a buffer bound, glVertexAttribPointer reads its pointer argument as a byte offset into that
// buffer, hence the cast.
const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace

// The GL context must still be current here. A name of 0 means the object was never made, so a
// pass that was not created deletes nothing in this body.
UiPass::~UiPass() {
    if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
    if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
    if (texture_ != 0) glDeleteTextures(1, &texture_);
}

// Needs a current GL context. Both shaders are built before any texture or buffer exists, so a
// shader that fails leaves none of those behind.
bool UiPass::Create(const FontAtlas& font, std::string& error) {
    if (!glyphs_.Build(kUiVertex, kGlyphFragment)) {
        error = "UI glyph shader " + glyphs_.Error();
        return false;
    }
    if (!solid_.Build(kUiVertex, kSolidFragment)) {
        error = "UI solid shader " + solid_.Error();
        return false;
    }
    glyphScreenSize_ = glyphs_.Uniform("uScreenSize");
    solidScreenSize_ = solid_.Uniform("uScreenSize");
    atlas_ = glyphs_.Uniform("uAtlas");

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Atlas rows are one byte per texel with no padding. Under GL's default alignment of 4, a row
    // 5 texels wide would be read as 8 bytes and the image would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Stands in as a 1x1 texture when no font is loaded, so the sampler still has a complete
    // texture to read.
    const std::uint8_t solid = 255;
    glm::ivec2 size = font.Loaded() ? font.AtlasSize() : glm::ivec2(1, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                 font.Loaded() ? font.Pixels().data() : &solid);
    // Only level 0 is uploaded. The default minifying filter expects mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // The buffer must be bound before the pointers are set: each glVertexAttribPointer call stores
    // the current array buffer in the vertex array. That is why Draw needs only the vertex array
    // for its attributes.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), ByteOffset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), ByteOffset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), ByteOffset(offsetof(UiVertex, colour)));
    glBindVertexArray(0);
    return true;
}

void UiPass::Draw(const UiBatch& batch, glm::ivec2 viewport, RenderStats& stats) {
    const std::vector<UiVertex>& vertices = batch.Vertices();
    if (vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Grows with half as much again to spare, so a slowly growing UI seldom resizes: 1000 vertices
    // over a capacity of 0 give 1500. It never shrinks.
    if (vertices.size() > capacity_) capacity_ = vertices.size() + vertices.size() / 2;
    // Passing null asks for fresh storage, so the driver need not wait for draws still reading the
    // last frame's vertices. The size is the full capacity, so the upload below fits.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data());

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: source 0.5 over 1.0 gives
    // 0.5 + 0.5 = 1.0, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const glm::vec2 screen(viewport);
    // Uniforms belong to the program in use, so the screen size is set once for each.
    solid_.Use();
    glUniform2f(solidScreenSize_, screen.x, screen.y);
    glyphs_.Use();
    glUniform2f(glyphScreenSize_, screen.x, screen.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glUniform1i(atlas_, 0);
    glBindVertexArray(vertexArray_);
    // Runs are drawn in batch order with no depth test, so later ones cover earlier ones.
    for (const UiRun& run : batch.Runs()) {
        (run.glyphs ? glyphs_ : solid_).Use();
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // The depth mask also governs glClear, so it must be on again before the next depth clear.
    glDepthMask(GL_TRUE);
    stats.triangles += static_cast<long>(vertices.size() / 3);
}

}  // namespace sb::render
