/*
 * Binds the label's fields and computes its fitted form, reusing the last result while the inputs
 * are the same.
 */
#include "platform/ui/Text.h"

#include "platform/ui/CanvasScale.h"

namespace sb {

void Text::Bind(TypeBuilder<Text>& t) {
    t.SB_FIELD(text).SB_FIELD(fontSize).SB_FIELD(wrap).SB_FIELD(color).SB_FIELD(alignment);
}

SB_REGISTER(Text)

const TextFit::Fitted& Text::Fit(const ScreenRect& rect) const {
    const float size = fontSize * CanvasScale::Factor() * CanvasScale::TextScale();
    const glm::vec2 room = TextFit::Room(rect.Size());
    // The string is compared last, after the cheaper checks. Colour and alignment are not in the
    // key, as they do not affect the fit.
    if (fitKey_.size == size && fitKey_.room == room && fitKey_.wrap == wrap && fitKey_.text == text) return fitted_;
    fitKey_ = FitKey{text, size, room, wrap};
    fitted_ = TextFit::Fit(text, size, room, wrap);
    return fitted_;
}

}  // namespace sb
