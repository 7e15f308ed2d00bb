// Shared set-up for the tests that really draw: a hidden window for its OpenGL context, a
// renderer, and drawing into an offscreen target that is read back as an image.  Without a
// display (or without OpenGL 3.3) those tests are skipped with the reason, never failed.
#pragma once

#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace sb::render::testing {

struct Image {
    glm::ivec2 size{0, 0};
    std::vector<std::uint8_t> rgba;

    glm::vec4 At(int x, int y) const {
        std::size_t i = (static_cast<std::size_t>(y) * size.x + x) * 4;
        return glm::vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
    }
};

inline bool Near(glm::vec4 pixel, glm::vec3 colour, float tolerance = 0.03f) {
    glm::vec3 d = glm::abs(glm::vec3(pixel) - colour);
    return d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
}

inline float Brightness(glm::vec4 pixel) { return (pixel.r + pixel.g + pixel.b) / 3.0f; }

class RenderFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window_ = std::make_unique<Window>();
        if (!window_->Open("render tests", 64, 64, false)) {
            skipReason_ = "no OpenGL 3.3 context: " + window_->LastError();
            return;
        }
        renderer_ = std::make_unique<Renderer>();
        if (!renderer_->Init()) {
            skipReason_ = "renderer did not start: " + renderer_->LastError();
            renderer_.reset();
        }
    }

    static void TearDownTestSuite() {
        renderer_.reset();  // its GPU objects go while the context still exists
        window_.reset();
        skipReason_.clear();
    }

    void SetUp() override {
        if (renderer_ == nullptr) GTEST_SKIP() << skipReason_;
    }

    static Renderer& renderer() { return *renderer_; }

    // Draws the list into a fresh offscreen target of the given size and reads it back.
    static Image Draw(const DrawList& list, glm::ivec2 size = {96, 64}) {
        OffscreenTarget target;
        EXPECT_TRUE(target.Create(size));
        target.Bind();
        renderer_->Draw(list, size);
        Image image{size, ReadPixels(size)};
        OffscreenTarget::BindWindow();
        return image;
    }

    // A camera at the origin looking along +z, plain light without fog or shadows: white
    // ambient light from everywhere and a sky of one colour.
    static DrawList PlainScene() {
        DrawList list;
        list.lighting.skyColour = list.lighting.horizonColour = {0.2f, 0.4f, 0.8f};
        list.lighting.skyLight = list.lighting.groundLight = glm::vec3(1.0f);
        list.lighting.fogStart = 0;
        list.lighting.fogEnd = 0;
        list.lighting.shadows = false;
        return list;
    }

    static inline std::unique_ptr<Window> window_;
    static inline std::unique_ptr<Renderer> renderer_;
    static inline std::string skipReason_;
};

}  // namespace sb::render::testing
