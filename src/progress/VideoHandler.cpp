/*
 * Prepares the player's store on the first start and then loads the main menu after a short delay.
 */
#include "progress/VideoHandler.h"

#include "common/BuildSettings.h"
#include "common/SceneNames.h"
#include "platform/engine/Scenes.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"

namespace sb {

void VideoHandler::Bind(TypeBuilder<VideoHandler>& t) { t.SB_OP(LoadScene); }

SB_REGISTER(VideoHandler)

void VideoHandler::Start() {
    Application::SetScreenNeverSleep(true);
    // The guard key is written together with its defaults, so later starts keep the player's own
    // settings. The second block has its own guard, so a store that already holds the first still
    // receives it.
    if (!PlayerPrefs::HasKey("SetIntroCounter")) {
        PlayerPrefs::SetInt("SetIntroCounter", 0);
        PlayerPrefs::SetFloat("SetVolume", 1.0f);
        PlayerPrefs::SetInt("CarIndex", 0);
        PlayerPrefs::SetInt("YouTube", 0);
        PlayerPrefs::SetInt("Count", 0);
    }
    if (!PlayerPrefs::HasKey("SetNewKey")) {
        PlayerPrefs::SetInt("SetNewKey", 0);
        PlayerPrefs::SetString("YouTubeLink", BuildSettings::kVideoChannelLink);
    }
    Invoke("LoadScene", 2.0f);
}

void VideoHandler::LoadScene() {
    // Goes from 0 to 1 once; other values stay as they are.
    if (PlayerPrefs::GetInt("SetIntroCounter") == 0) PlayerPrefs::SetInt("SetIntroCounter", 1);
    SceneManager::LoadScene(SceneNames::kMainMenu);
}

}  // namespace sb
