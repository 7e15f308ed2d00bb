/*
 * Passes the menu component types to the TypeRegistry in a single call. A further component joins
 * by having its header included here and its class name added to the template list.
 */
#include "menus/RegisterMenus.h"

#include "menus/BoatSelectionPageHandler.h"
#include "menus/ControlsPanel.h"
#include "menus/LevelProgressBadge.h"
#include "menus/LinkNotice.h"
#include "menus/MainMenuHandler.h"
#include "menus/RateUsScript.h"
#include "menus/SettingsPanel.h"
#include "menus/UIManager.h"
#include "menus/WearsChosenSkin.h"
#include "menus/levelSelection.h"
#include "platform/engine/TypeRegistry.h"

namespace sb {

void RegisterMenus() {
    TypeRegistry::Register<BoatSelectionPageHandler, ControlsPanel, LevelProgressBadge, LinkNotice,
                           MainMenuHandler, RateUsScript, SettingsPanel, UIManager, WearsChosenSkin, levelSelection>();
}

}  // namespace sb
