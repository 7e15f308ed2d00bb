// Aircraft over the city: a plane flying past and a helicopter hovering in.
#pragma once

#include "platform/audio/Clip.h"

namespace sb::audio {

Clip PlanePass();       // "AirPlane": engine drone sweeping left to right, pitch dropping as it passes
Clip HelicopterChop();  // "Helicopter": rotor blades chopping the air over a turbine whine

}  // namespace sb::audio
