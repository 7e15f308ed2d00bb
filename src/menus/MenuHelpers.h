// Small steps every front-end screen repeats: a sound cue that plays only
// while a sound player exists, showing or hiding a panel the scene may have
// left unset, and writing the coin balance into a label.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"
#include "platform/ui/Text.h"

namespace sb::Menu {

inline void PlayCue(std::string_view clip) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound(clip);
}

inline void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void ShowCoinBalance(const Ref<Text>& label) {
    if (label) label->text = std::to_string(PlayerPrefs::GetInt("TotalCoins"));
}

}  // namespace sb::Menu
