#include "menus/RateUsScript.h"

#include "common/BuildSettings.h"
#include "menus/MenuHelpers.h"
#include "platform/services/Application.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"

namespace sb {

void RateUsScript::Bind(TypeBuilder<RateUsScript>& t) {
    t.SB_FIELD(Star1)
        .SB_FIELD(Star2)
        .SB_FIELD(Star3)
        .SB_FIELD(Star4)
        .SB_FIELD(Star5)
        .SB_FIELD(ThanksText)
        .SB_FIELD(RateUsPanel)
        .SB_OP(RateOneStar)
        .SB_OP(RateTwoStars)
        .SB_OP(RateThreeStars)
        .SB_OP(RateFourStars)
        .SB_OP(RateFiveStars)
        .SB_OP(BackButton)
        .SB_OP(CloseRateUsPanel)
        .SB_OP(RateGame);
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
