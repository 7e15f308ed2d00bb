#include "world/LightSource.h"

namespace sb {

SB_REGISTER(LightSource)

void LightSource::Bind(TypeBuilder<LightSource>& t) {
    t.Field("intensity", &LightSource::intensity).Field("range", &LightSource::range);
}

}  // namespace sb
