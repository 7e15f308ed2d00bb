// Building blocks for the screens of scene builders: a camera, a full-screen
// canvas, panels, labels, bars and buttons, placed by anchor and pixels.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sb::kit {

struct Place {
    glm::vec2 anchor{0.5f};    // in the parent, 0..1 from the top-left
    glm::vec2 position{0};     // pixels from the anchor
    glm::vec2 size{200, 50};
};

GameObject& MakeCamera(const std::string& name, glm::vec3 position, glm::vec3 eulerDegrees);
GameObject& MakeCanvas(const std::string& name);  // fills the screen
GameObject& MakePanel(GameObject& parent, const std::string& name, const Place& place, glm::vec4 colour);
Text& MakeLabel(GameObject& parent, const std::string& name, const std::string& text, const Place& place,
                float fontSize = 28, glm::vec4 colour = {1, 1, 1, 1});
Image& MakeImage(GameObject& parent, const std::string& name, const Place& place, glm::vec4 colour);
// A button with a caption; bind it with OnClick.
Button& MakeButton(GameObject& parent, const std::string& name, const std::string& caption, const Place& place,
                   glm::vec4 colour = {0.2f, 0.45f, 0.85f, 1});

}  // namespace sb::kit
