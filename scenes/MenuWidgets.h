// Scene-building helpers for the screens still built in C++: a full-screen
// canvas, panels, labels, captioned buttons and the scene camera.  Every
// helper creates named objects under a parent so screens read as a tree and
// scripts can find each element by name.  Sizes are layout units of the
// 1280x720 reference screen (scaled to the window), +y down, placed from an
// anchor of the parent (0,0 top-left, 1,1 bottom-right).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sb::MenuWidgets {

// Where an element sits in its parent: the anchor point (also its pivot), the
// offset from it and the size.
struct Spot {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f, 40.0f};
};

namespace Palette {
inline constexpr glm::vec4 kInk{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.80f, 0.20f, 1.0f};
inline constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 kNeutral{0.32f, 0.35f, 0.42f, 1.0f};
inline constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace Palette

// The root of a screen: fills the window and takes no presses itself.
GameObject& Canvas(const std::string& name);

// A rectangle under `parent`; a clear colour gives a grouping element that
// draws nothing and lets presses through.
GameObject& Panel(GameObject& parent, const std::string& name, const Spot& spot, glm::vec4 colour);
// A panel filling its parent (a dimming backdrop, a screen's content root).
GameObject& Cover(GameObject& parent, const std::string& name, glm::vec4 colour);

// Lets the keyboard and gamepad drive the buttons under `screen`; Escape
// presses `back` when given.
void Navigable(GameObject& screen, Button* back = nullptr);

Text& Label(GameObject& parent, const std::string& name, const std::string& text, const Spot& spot,
            float fontSize, glm::vec4 colour = Palette::kInk, TextAlign align = TextAlign::Centre);

// A coloured button with its caption in a child "<name>Label"; bind it with OnClick.
Button& TextButton(GameObject& parent, const std::string& name, const std::string& caption, const Spot& spot,
                   glm::vec4 colour, float fontSize = 26.0f);

// The scene's camera object, named "Main Camera", placed and turned.
GameObject& MainCamera(const glm::vec3& position, const glm::vec3& eulerDegrees);

}  // namespace sb::MenuWidgets
