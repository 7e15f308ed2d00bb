/*
 * Starts the intro music and schedules the move to the main menu. The timer and the skip load the
 * same scene, so whichever comes first ends the intro.
 */
#include "flow/IntroHandler.h"

#include "common/SceneNames.h"
#include "common/SoundCues.h"
#include "platform/engine/Scenes.h"
#include "platform/services/SoundPlayer.h"

namespace sb {

void IntroHandler::Bind(TypeBuilder<IntroHandler>& t) {
    t.SB_OP(CallMainMenu).SB_OP(SkipIntro);
}

SB_REGISTER(IntroHandler)

void IntroHandler::Start() {
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlayMusic(SoundCues::kMusic2);
    // Scheduled by name, so this string must follow any renaming of the method.
    Invoke("CallMainMenu", 14.5f);
}

void IntroHandler::CallMainMenu() { SceneManager::LoadScene(SceneNames::kMainMenu); }

// The scheduled hand-over dies with the scene.
void IntroHandler::SkipIntro() { SceneManager::LoadScene(SceneNames::kMainMenu); }

}  // namespace sb
