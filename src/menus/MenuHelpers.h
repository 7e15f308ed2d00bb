// Small steps every front-end screen repeats: a sound cue that plays only
// while a sound player exists, showing or hiding a panel the scene may have
// left unset, and writing the coin balance into a label (counting up to it where the label
// counts).
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"
#include "platform/ui/CountingText.h"
#include "platform/ui/Text.h"

namespace sb::Menu {

inline void PlayCue(std::string_view clip) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound(clip);
}

inline void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A label that counts shows a payment counting up; the first balance shows at once.
inline void ShowCoinBalance(const Ref<Text>& label) {
    if (!label) return;
    const int balance = PlayerPrefs::GetInt("TotalCoins");
    if (auto* counting = label->GetComponent<CountingText>()) counting->CountTo(balance);
    else label->text = std::to_string(balance);
}

}  // namespace sb::Menu
