/*
 * Makes the radar's type and its rotation modes known by name.
 */
#include "radar/RegisterRadar.h"

#include "platform/engine/TypeRegistry.h"
#include "radar/UIRadarV3.h"

namespace sb {

void RegisterRadar() {
    TypeRegistry::Register<UIRadarV3>();
    // The numbers must match the enum's declared values.
    EnumNames::Add<UIRadarV3::RotationSpeedMode>("RotationSpeedMode",
                                                 {{"Constant", 0}, {"OverDistance", 1}, {"Random", 2}});
}

}  // namespace sb
