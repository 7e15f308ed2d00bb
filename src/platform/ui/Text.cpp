#include "platform/ui/Text.h"

namespace sb {

void Text::Bind(TypeBuilder<Text>& t) { t.SB_FIELD(text).SB_FIELD(fontSize); }

SB_REGISTER(Text)

}  // namespace sb
