// Reading back what was drawn: raw pixels for tests and PNG files for screenshots.
// Both read the framebuffer bound for reading, from its bottom-left corner.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace sb::render {

// RGBA, 4 bytes a pixel, top row first (as an image is stored, not as OpenGL counts rows).
// Empty for a size with no area.
std::vector<std::uint8_t> ReadPixels(glm::ivec2 size);

// Why a screenshot may not be written at PATH; empty when it may.  A screenshot makes a new
// file or replaces an earlier PNG, never anything else: a script's path could otherwise name
// a document, a folder or a device and overwrite it.
std::string ScreenshotRefusal(const std::string& path);

// False when the size has no area, the path is refused (above) or the file cannot be written.
bool SavePng(const std::string& path, glm::ivec2 size);

}  // namespace sb::render
