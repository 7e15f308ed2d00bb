// Paying rewards: coins into the store (and the main menu's balance), time
// into the level's clock, health and charges into the creature, the unlock
// into the creature page.
#include "rewards/RewardPayout.h"

#include "ads/AdsManager.h"
#include "gameplay/InGameUIManager.h"
#include "gameplay/PlayerManager.h"
#include "menus/BoatSelectionPageHandler.h"
#include "menus/MainMenuHandler.h"
#include "platform/engine/SaturatingCount.h"
#include "progress/StoredCount.h"

namespace sb::RewardPayout {
namespace {

// The total is stored before the menu is told to update; with no menu, the coins are still stored.
void PayCoins() {
    AddToStoredInt("TotalCoins", kCoinsPerVideo);
    if (MainMenuHandler* menu = MainMenuHandler::Instance()) menu->UpdateCoins();
}

// Does nothing when no selection page exists.
void PayUnlock() {
    if (BoatSelectionPageHandler* page = BoatSelectionPageHandler::Instance()) page->WatchVideo();
}

// Overwrites the clock rather than adding to it, so the time left beforehand doesn't matter.
void PayTime() {
    if (InGameUIManager* level = InGameUIManager::Instance()) level->TimeValue = kTimeAfterVideo;
}

// Also a fixed value, not a top-up: the previous health is replaced.
void PayHealth() {
    if (PlayerManager* creature = PlayerManager::Instance()) creature->gorillaPower = kHealthAfterVideo;
}

void PayCharges() {
    PlayerManager* creature = PlayerManager::Instance();
    if (!creature) return;
    // Charges add to those already held; the sum saturates instead of overflowing.
    creature->SpecialEffectsCounter =
        SaturatingAdd(creature->SpecialEffectsCounter, kChargesPerVideo, "SpecialEffectsCounter");
    // Called after the addition, so the new count is already in place. The button and the offer
    // are then checked separately, as either may be absent.
    creature->ShowSpecialEffectsCount();
    if (GameObject* button = creature->Attack3.Get()) button->SetActive(true);
    if (GameObject* offer = creature->AttackVideowatch.Get()) offer->SetActive(false);
}

}  // namespace

// None, like any value without a case, pays nothing.
void Pay(RewardType type) {
    switch (type) {
        case RewardType::Coins: PayCoins(); break;
        case RewardType::Unlock: PayUnlock(); break;
        case RewardType::WatchForTime: PayTime(); break;
        case RewardType::WatchForHealth: PayHealth(); break;
        case RewardType::WatchForSpecialPower: PayCharges(); break;
        case RewardType::None: break;
    }
}

}  // namespace sb::RewardPayout
