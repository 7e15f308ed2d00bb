// The gorilla's two roars: a growling voice shaped by mouth formants, with breath noise.
#pragma once

#include "platform/audio/Clip.h"

namespace sb::audio {

Clip GorillaRoar();   // "Gorilla1": a long open-mouthed roar that rises and falls
Clip GorillaGrowl();  // "Gorilla2": a lower, rougher roar that opens from "oo" to "ah"

}  // namespace sb::audio
