/*
 * Builds screen elements in layers: Element makes a named object, Panel adds a RectTransform and
 * perhaps an Image, and covers, labels and buttons start from a Panel and add to it. Cover and
 * TextButton fetch that RectTransform again to stretch it, so Panel must keep adding one even for
 * a clear colour.
 */
#include "scenes/MenuWidgets.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/MenuNavigation.h"
#include "platform/ui/RectTransform.h"

namespace sb::MenuWidgets {
namespace {

GameObject& Element(GameObject* parent, const std::string& name) {
    return Engine::Get().CreateObject(name, parent ? &parent->transform() : nullptr);
}

}  // namespace

GameObject& Canvas(const std::string& name) {
    GameObject& canvas = Element(nullptr, name);
    canvas.AddComponent<RectTransform>().Stretch();
    return canvas;
}

GameObject& Panel(GameObject& parent, const std::string& name, const Spot& spot, glm::vec4 colour) {
    GameObject& panel = Element(&parent, name);
    panel.AddComponent<RectTransform>().Place(spot.anchor, spot.position, spot.size);
    // Only alpha decides: any colour with alpha 0 gives no Image at all, so code that wants to
    // tint the panel later must start with a visible colour.
    if (colour.a > 0.0f) panel.AddComponent<Image>().color = colour;
    return panel;
}

GameObject& Cover(GameObject& parent, const std::string& name, glm::vec4 colour) {
    // The default Spot is a placeholder, since Stretch replaces the placement on the next line.
    GameObject& cover = Panel(parent, name, Spot{}, colour);
    cover.GetComponent<RectTransform>()->Stretch();
    return cover;
}

void Navigable(GameObject& screen, Button* back) { screen.AddComponent<MenuNavigation>().back = back; }

Text& Label(GameObject& parent, const std::string& name, const std::string& text, const Spot& spot, float fontSize,
            glm::vec4 colour, TextAlign align) {
    GameObject& object = Panel(parent, name, spot, Palette::kClear);
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = colour;
    label.alignment = align;
    return label;
}

Button& TextButton(GameObject& parent, const std::string& name, const std::string& caption, const Spot& spot,
                   glm::vec4 colour, float fontSize) {
    GameObject& object = Panel(parent, name, spot, colour);
    Button& button = object.AddComponent<Button>();
    Text& label = Label(object, name + "Label", caption, Spot{}, fontSize);
    // Stretched over the whole button, so the caption is aligned within the button's own size.
    label.GetComponent<RectTransform>()->Stretch();
    return button;
}

GameObject& MainCamera(const glm::vec3& position, const glm::vec3& eulerDegrees) {
    GameObject& camera = Element(nullptr, "Main Camera");
    camera.transform().SetPosition(position);
    camera.transform().SetEulerAngles(eulerDegrees);
    camera.AddComponent<Camera>();
    return camera;
}

}  // namespace sb::MenuWidgets
