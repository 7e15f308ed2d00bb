/*
 * Binds the image's fields by name, fillAmount with a range of 0 to 1.
 */
#include "platform/ui/Image.h"

namespace sb {

void Image::Bind(TypeBuilder<Image>& t) {
    t.SB_FIELD(color)
        .SB_FIELD(fillAmount)
        .Range(0, 1)
        .SB_FIELD(sprite)
        .SB_FIELD(raycastTarget)
        .SB_FIELD(ring);
}

SB_REGISTER(Image)

}  // namespace sb
