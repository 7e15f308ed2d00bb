/*
 * Binds intensity and range by name; color is set in code only.
 */
#include "world/LightSource.h"

namespace sb {

SB_REGISTER(LightSource)

void LightSource::Bind(TypeBuilder<LightSource>& t) {
    t.SB_FIELD(intensity).SB_FIELD(range);
}

}  // namespace sb
