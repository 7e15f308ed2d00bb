#include "menus/WearsChosenSkin.h"

#include "progress/ChosenSkin.h"

namespace sb {

SB_REGISTER(WearsChosenSkin)

void WearsChosenSkin::Bind(TypeBuilder<WearsChosenSkin>& t) { t.SB_FIELD(skins); }

void WearsChosenSkin::Start() {
    if (skins.empty()) return;  // it keeps the tint it was given
    WearSkin(gameObject(), skins[ChosenCreature(skins.size())]);
}

}  // namespace sb
