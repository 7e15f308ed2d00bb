// Lets a component show the module's process-wide counters (money, lives,
// enemies alive, game over) as fields, so screens, scripts and the console
// read and write them like any other field.
#pragma once

#include "platform/engine/ValueConvert.h"

namespace sb {

template <typename Owner, typename V>
auto SharedGet(V& shared) {
    return [&shared](Owner&) { return shared; };
}

template <typename Owner, typename V>
auto SharedSet(V& shared) {
    return [&shared](Owner&, const Value& v) { return FromValue(v, shared); };
}

}  // namespace sb
