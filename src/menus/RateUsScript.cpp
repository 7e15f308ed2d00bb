#include "menus/RateUsScript.h"

#include "flow/BuildSettings.h"
#include "menus/MenuHelpers.h"
#include "platform/services/Application.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"

namespace sb {

void RateUsScript::Bind(TypeBuilder<RateUsScript>& t) {
    t.Field("Star1", &RateUsScript::Star1)
        .Field("Star2", &RateUsScript::Star2)
        .Field("Star3", &RateUsScript::Star3)
        .Field("Star4", &RateUsScript::Star4)
        .Field("Star5", &RateUsScript::Star5)
        .Field("ThanksText", &RateUsScript::ThanksText)
        .Field("RateUsPanel", &RateUsScript::RateUsPanel)
        .Op("RateOneStar", &RateUsScript::RateOneStar)
        .Op("RateTwoStars", &RateUsScript::RateTwoStars)
        .Op("RateThreeStars", &RateUsScript::RateThreeStars)
        .Op("RateFourStars", &RateUsScript::RateFourStars)
        .Op("RateFiveStars", &RateUsScript::RateFiveStars)
        .Op("BackButton", &RateUsScript::BackButton)
        .Op("CloseRateUsPanel", &RateUsScript::CloseRateUsPanel)
        .Op("RateGame", &RateUsScript::RateGame);
}

SB_REGISTER(RateUsScript)

namespace {

constexpr int kSilenced = 50;  // any star answer: the dialog never asks again

// The dialog asks after the first, third and fifth win; the values the rate
// buttons and stars store (10, 50) lie beyond these for good.
bool CounterAsks(int count) { return count == 1 || count == 3 || count == 5; }

}  // namespace

void RateUsScript::Start() {
    if (!PlayerPrefs::HasKey("SerPlayerPref")) PlayerPrefs::SetInt("SerPlayerPref", 1);
    Menu::Show(ThanksText, false);
    const int count = PlayerPrefs::GetInt("Count");
    if (!CounterAsks(count)) Menu::Show(RateUsPanel, false);
    Debug::Log("Rate Us Count " + std::to_string(count));
    ShowStars(5, false);
}

void RateUsScript::RateOneStar() { Rate(1); }
void RateUsScript::RateTwoStars() { Rate(2); }
void RateUsScript::RateThreeStars() { Rate(3); }
void RateUsScript::RateFourStars() { Rate(4); }
void RateUsScript::RateFiveStars() { Rate(5); }

void RateUsScript::Rate(int stars) {
    ShowStars(stars, true);
    PlayerPrefs::SetInt("Count", kSilenced);
    Menu::Show(ThanksText, true);
    if (stars == 5)
        Invoke("RateGame", 1.5f);
    else
        Invoke("CloseRateUsPanel", 2.0f);
}

// Shows or hides the first `count` stars, from Star1 up; the others stay as they are.
void RateUsScript::ShowStars(int count, bool shown) {
    const Ref<GameObject>* stars[] = {&Star1, &Star2, &Star3, &Star4, &Star5};
    for (int n = 0; n < count && n < 5; ++n) Menu::Show(*stars[n], shown);
}

void RateUsScript::BackButton() { Menu::Show(RateUsPanel, false); }

void RateUsScript::CloseRateUsPanel() { Menu::Show(RateUsPanel, false); }

void RateUsScript::RateGame() {
    Menu::Show(RateUsPanel, false);
    Application::OpenURL(BuildSettings::kAppStoreLink);
}

}  // namespace sb
