/*
 * Loads a level in the background while showing how far it has got. Start picks the scene name and
 * schedules LoadNextScene, whose coroutine creates the load with its activation held back. Update
 * polls that shared operation and releases it at the threshold, with ChangeScene marking that this
 * has been done.
 */
#include "flow/LoadGameScript.h"

#include "common/SceneNames.h"
#include "common/SoundCues.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"

namespace sb {

void LoadGameScript::Bind(TypeBuilder<LoadGameScript>& t) {
    t.SB_FIELD(ChangeScene)
        .SB_FIELD(_loadingText)
        .SB_FIELD(_ProgressBar)
        .Property(
            "levelName", [](LoadGameScript&) { return levelName; },
            [](LoadGameScript&, const Value& v) {
                // A value of another type is refused and the current name stays.
                if (!v.Is<std::string>()) return false;
                levelName = v.AsString();
                return true;
            })
        .Property(
            "progress", [](LoadGameScript& s) { return s._async ? s._async->progress() : 0.0f; },
            [](LoadGameScript&, const Value&) { return false; })
        .SB_OP(LoadNextScene);
}

SB_REGISTER(LoadGameScript)

void LoadGameScript::Start() {
    if (SoundPlayer* sound = SoundPlayer::Instance()) sound->PlaySound(SoundCues::kGorilla1);
    ChangeScene = false;
    if (_loadingText) _loadingText->text = "Loading 0 %";
    Invoke("LoadNextScene", 2.0f);
    if (_ProgressBar) _ProgressBar->SetInt("_Progress", 0);
    PlayerPrefs::SetInt("ISFromLoadingPage", 0);
    // This overwrites a name left in the static by an earlier screen. A name set through the
    // property after this, but before the load begins, is the one used.
    levelName = PlayerPrefs::GetInt("CurrentLevel") == 1 ? SceneNames::kTutorial : SceneNames::kLevel3;
}

void LoadGameScript::LoadNextScene() { StartCoroutine(loadLEvelTest()); }

Task LoadGameScript::loadLEvelTest() {
    // With no name _async is left unset, so Update finds nothing to report.
    if (levelName.empty()) co_return;
    _async = SceneManager::LoadSceneAsync(levelName);
    _async->allowSceneActivation = false;
    co_await Wait::For(_async);
}

void LoadGameScript::Update() {
    // Once the level is released, the label and bar keep the values of that last pass.
    if (ChangeScene || !_async) return;
    const float progress = _async->progress();
    if (progress >= 0.85f) {
        _async->allowSceneActivation = true;
        ChangeScene = true;
    }
    if (_ProgressBar) _ProgressBar->SetFloat("_Progress", progress);
    // The cast drops the fraction, so a progress of 0.256 shows as 25 %.
    if (_loadingText) _loadingText->text = "Loading " + std::to_string(static_cast<int>(progress * 100.0f)) + " %";
}

}  // namespace sb
