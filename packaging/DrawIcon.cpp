// Draws the game's icon at build time: a gorilla's head over a night city, as a square
// PNG.  Run as `silverback_icon OUT.png [SIZE]`.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Channels are straight, not premultiplied by alpha, and must stay within 0 to 1, because `main`
// scales them by 255 and narrows to a byte without clamping.
struct Colour {
    float r, g, b, a;
};

// Lays one colour over another with the usual "over" rule and divides by the resulting alpha to
// get straight channels back. An opaque colour at coverage 0.5 over nothing gives a = 0.5 and outA
// = 0.5, so the channels stay whole and only alpha drops; antialiased edges therefore get no dark
// fringe.
Colour Mix(Colour under, Colour over, float coverage) {
    const float a = std::clamp(over.a * coverage, 0.0f, 1.0f);
    const float outA = a + under.a * (1 - a);
    // Both layers are fully transparent here, and the division below would be by zero.
    if (outA <= 0) return {0, 0, 0, 0};
    auto channel = [&](float u, float o) { return (o * a + u * under.a * (1 - a)) / outA; };
    return {channel(under.r, over.r), channel(under.g, over.g), channel(under.b, over.b), outA};
}

// Coverage of a shape from its signed distance (negative inside), in pixels of the icon.
float Cover(float distance, float pixel) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); }

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
}

// Shrinks the box by `round` and then grows the distance by the same amount, which rounds the
// corners. `round` must not exceed half the shorter side: the mouth is 0.025 high and uses 0.012.
float Box(float x, float y, float x0, float y0, float x1, float y1, float round) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2 - round, hy = (y1 - y0) / 2 - round;
    const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - round;
}

// The icon at (x, y) in [0, 1] squared, y downwards; `pixel` is one pixel in those units.
Colour Shade(float x, float y, float pixel) {
    Colour c{0, 0, 0, 0};
    // The tile: a dusk sky, darker at the top.
    const Colour sky{0.10f + 0.25f * y, 0.12f + 0.10f * y, 0.28f - 0.05f * y, 1};
    c = Mix(c, sky, Cover(Box(x, y, 0.02f, 0.02f, 0.98f, 0.98f, 0.16f), pixel));
    // Keeps the towers, windows and fur within the tile; the towers run down to y = 1, past its
    // edge at 0.98, and would otherwise paint into the transparent border and corners.
    const float inside = Cover(Box(x, y, 0.02f, 0.02f, 0.98f, 0.98f, 0.16f), pixel);
    // The skyline behind the head.
    const Colour towers{0.05f, 0.06f, 0.12f, 1};
    const float skyline[][4] = {{0.02f, 0.62f, 0.16f, 1}, {0.14f, 0.48f, 0.26f, 1}, {0.26f, 0.70f, 0.36f, 1},
                                {0.64f, 0.66f, 0.74f, 1}, {0.72f, 0.44f, 0.86f, 1}, {0.84f, 0.58f, 0.98f, 1}};
    for (const auto& b : skyline) c = Mix(c, towers, inside * Cover(Box(x, y, b[0], b[1], b[2], b[3], 0), pixel));
    // Lit windows.
    const Colour lit{0.98f, 0.82f, 0.35f, 1};
    // The lit pattern depends only on a window's position, so every pixel agrees on it and each
    // build draws the same picture. In the first tower, the window at (0.05, 0.66) gives 36.83,
    // whose fraction 0.83 leaves it dark; (0.10, 0.73) gives 42.39 and is lit.
    for (const auto& b : skyline)
        for (float wy = b[1] + 0.04f; wy < 0.92f; wy += 0.07f)
            for (float wx = b[0] + 0.03f; wx < b[2] - 0.03f; wx += 0.05f)
                if (std::fmod(wx * 37 + wy * 53, 1.0f) < 0.55f)
                    c = Mix(c, lit, inside * Cover(Box(x, y, wx, wy, wx + 0.018f, wy + 0.025f, 0), pixel));
    // The gorilla: head, ears, the lighter face, brow, eyes, nostrils and mouth.
    const Colour fur{0.16f, 0.15f, 0.17f, 1}, face{0.42f, 0.36f, 0.34f, 1}, dark{0.06f, 0.05f, 0.06f, 1};
    // The minimum of several distances is the union of their shapes, so head, ears and crown blend
    // as one silhouette without seams.
    float head = std::min({Circle(x, y, 0.5f, 0.52f, 0.30f), Circle(x, y, 0.21f, 0.50f, 0.07f),
                           Circle(x, y, 0.79f, 0.50f, 0.07f), Ellipse(x, y, 0.5f, 0.30f, 0.2f, 0.16f)});
    c = Mix(c, fur, inside * Cover(head, pixel));
    // From here on `inside` is left out, since the features lie well within the tile. Order
    // matters: each later layer covers the earlier ones.
    c = Mix(c, face, Cover(std::min(Ellipse(x, y, 0.5f, 0.64f, 0.2f, 0.15f), Ellipse(x, y, 0.5f, 0.47f, 0.17f, 0.08f)),
                           pixel));
    c = Mix(c, dark, Cover(Box(x, y, 0.31f, 0.39f, 0.69f, 0.43f, 0.02f), pixel));  // the brow
    const Colour eye{0.95f, 0.78f, 0.25f, 1};
    for (float ex : {0.41f, 0.59f}) {
        c = Mix(c, eye, Cover(Circle(x, y, ex, 0.47f, 0.03f), pixel));
        c = Mix(c, dark, Cover(Circle(x, y, ex, 0.475f, 0.014f), pixel));
    }
    for (float nx : {0.46f, 0.54f}) c = Mix(c, dark, Cover(Ellipse(x, y, nx, 0.6f, 0.022f, 0.015f), pixel));
    c = Mix(c, dark, Cover(Box(x, y, 0.40f, 0.69f, 0.60f, 0.715f, 0.012f), pixel));  // the mouth
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [SIZE]\n", argv[0]);
        return 2;
    }
    // Text that is not a number becomes 0 and is turned away by the range check below.
    const int size = argc > 2 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "%s: SIZE must be 16 to 1024\n", argv[0]);
        return 2;
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(size) * size * 4);
    const float pixel = 1.0f / static_cast<float>(size);
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col) {
            // Samples the pixel's centre: at size 256 the first column is 0.5 / 256, about 0.002.
            const Colour c = Shade((static_cast<float>(col) + 0.5f) * pixel, (static_cast<float>(row) + 0.5f) * pixel, pixel);
            unsigned char* p = &pixels[(static_cast<size_t>(row) * size + col) * 4];
            // Rounds to the nearest byte, as a plain cast would cut 254.9 down to 254.
            p[0] = static_cast<unsigned char>(std::lround(c.r * 255));
            p[1] = static_cast<unsigned char>(std::lround(c.g * 255));
            p[2] = static_cast<unsigned char>(std::lround(c.b * 255));
            p[3] = static_cast<unsigned char>(std::lround(c.a * 255));
        }
    if (!stbi_write_png(argv[1], size, size, 4, pixels.data(), size * 4)) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
