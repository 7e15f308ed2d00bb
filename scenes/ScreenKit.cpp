/*
 * Makes the objects of a screen, each function creating a named object, adding its components and
 * returning the part a caller goes on to set up. MakeElement is the shared base: it parents the
 * object and places its RectTransform, and the panel, label, image and button functions add to
 * that. MakeCanvas and MakeCamera take no parent, so a screen starts from a canvas and hangs its
 * elements below it.
 */
#include "scenes/ScreenKit.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace sb::kit {
namespace {

GameObject& MakeElement(GameObject& parent, const std::string& name, const Place& place) {
    GameObject& o = Engine::Get().CreateObject(name, &parent.transform());
    o.AddComponent<RectTransform>().Place(place.anchor, place.position, place.size);
    return o;
}

}  // namespace

GameObject& MakeCamera(const std::string& name, glm::vec3 position, glm::vec3 eulerDegrees) {
    GameObject& o = Engine::Get().CreateObject(name);
    o.SetTag("MainCamera");
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(eulerDegrees);
    o.AddComponent<Camera>();
    return o;
}

GameObject& MakeCanvas(const std::string& name) {
    GameObject& o = Engine::Get().CreateObject(name);
    o.AddComponent<RectTransform>().Stretch();
    return o;
}

// Builds the same object as MakeImage but returns the GameObject, ready to be the parent of
// further elements.
GameObject& MakePanel(GameObject& parent, const std::string& name, const Place& place, glm::vec4 colour) {
    GameObject& o = MakeElement(parent, name, place);
    o.AddComponent<Image>().color = colour;
    return o;
}

Text& MakeLabel(GameObject& parent, const std::string& name, const std::string& text, const Place& place,
                float fontSize, glm::vec4 colour) {
    Text& label = MakeElement(parent, name, place).AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = colour;
    return label;
}

Image& MakeImage(GameObject& parent, const std::string& name, const Place& place, glm::vec4 colour) {
    Image& image = MakeElement(parent, name, place).AddComponent<Image>();
    image.color = colour;
    return image;
}

Button& MakeButton(GameObject& parent, const std::string& name, const std::string& caption, const Place& place,
                   glm::vec4 colour) {
    GameObject& o = MakeElement(parent, name, place);
    o.AddComponent<Image>().color = colour;
    Button& button = o.AddComponent<Button>();
    // The caption is a child centred on the button at the button's own size: 200 by 50 gives a 200
    // by 50 label. An empty caption makes no child.
    if (!caption.empty()) MakeLabel(o, name + " Label", caption, Place{{0.5f, 0.5f}, {0, 0}, place.size}, 26);
    return button;
}

}  // namespace sb::kit
