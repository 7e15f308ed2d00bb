#include "platform/ui/Text.h"

namespace sb {

void Text::Bind(TypeBuilder<Text>& t) { t.Field("text", &Text::text).Field("fontSize", &Text::fontSize); }

SB_REGISTER(Text)

}  // namespace sb
