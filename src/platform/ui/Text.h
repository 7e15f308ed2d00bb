// A text label on screen.  Its font size is in layout units; it is drawn
// fitted to its rect (see TextFit), and the fit is kept until the text, the
// size or the rect changes.
#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "platform/engine/Binding.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextFit.h"

namespace sb {

enum class TextAlign { Left, Centre, Right };

class Text : public Behaviour {
    SB_TYPE(Text, Behaviour)
public:
    std::string text;
    float fontSize = 24;
    glm::vec4 color{1, 1, 1, 1};
    TextAlign alignment = TextAlign::Centre;
    bool wrap = false;  // may break into lines at spaces to fit its rect

    // The text as drawn in `rect` (window pixels) at the current window scale.
    const TextFit::Fitted& Fit(const ScreenRect& rect) const;

    static void Bind(TypeBuilder<Text>& t);

private:
    struct FitKey {
        std::string text;
        float size = -1;
        glm::vec2 room{-1};
        bool wrap = false;
        bool operator==(const FitKey&) const = default;
    };
    mutable FitKey fitKey_;
    mutable TextFit::Fitted fitted_;
};

}  // namespace sb
