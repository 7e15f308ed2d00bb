/*
 * Registers the interface's component types and the names of the TextAlign values.
 */
#include "platform/ui/RegisterUi.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CountingText.h"
#include "platform/ui/FillOverTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/MenuNavigation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sb {

void RegisterUi() {
    TypeRegistry::Register<Button, CountingText, FillOverTime, Image, Material, MenuNavigation, RectTransform,
                           Text>();
    // The numbers follow the enum's declaration order, so reordering TextAlign means changing them
    // here too.
    EnumNames::Add<TextAlign>("TextAlign", {{"Left", 0}, {"Centre", 1}, {"Right", 2}});
}

}  // namespace sb
