// Framebuffer read-back, row flipping and PNG writing with stb_image_write.
#include "platform/render/Screenshot.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <filesystem>
#include <fstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace sb::render {

// Copies the framebuffer into memory and can write it out as a PNG. Saving first asks whether the
// path may be written, then reads the pixels, so a refused path costs no read-back. Failure
// travels as a value: a non-empty refusal text, an empty pixel vector or false.
std::vector<std::uint8_t> ReadPixels(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return {};
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(size.y));
    // Rows arrive without padding, as rowBytes assumes; the setting stays in force after the call.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // With three rows, 0 and 2 trade places and the middle one stays.
    for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * top),
                         pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * (top + 1)),
                         pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * bottom));
    }
    return pixels;
}

std::string ScreenshotRefusal(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Tested before the error code, which a missing path may set as well.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (error) return path + ": cannot look at what is there (" + error.message() + "); no screenshot written";
    if (status.type() != std::filesystem::file_type::regular)
        return path + " is not a plain file; a screenshot replaces only an earlier PNG";
    // Compared without the closing null; a file shorter than these eight bytes, even an empty one,
    // fails the read and is refused.
    static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
    char start[sizeof kSignature - 1] = {};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(start, sizeof start) || !std::equal(start, start + sizeof start, kSignature))
        return path + " is a file that is not a PNG; a screenshot replaces only an earlier PNG, so it is left as it is";
    return {};
}

bool SavePng(const std::string& path, glm::ivec2 size) {
    if (!ScreenshotRefusal(path).empty()) return false;
    std::vector<std::uint8_t> pixels = ReadPixels(size);
    if (pixels.empty()) return false;
    return stbi_write_png(path.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4) != 0;
}

}  // namespace sb::render
