#include "platform/ui/Image.h"

namespace sb {

void Image::Bind(TypeBuilder<Image>& t) {
    t.Field("color", &Image::color)
        .Field("fillAmount", &Image::fillAmount)
        .Field("sprite", &Image::sprite)
        .Field("raycastTarget", &Image::raycastTarget);
}

SB_REGISTER(Image)

}  // namespace sb
