/*
 * The page's state is one index, countBoat, and the camera, stat bars, name, arrows and play
 * button all follow it. An arrow press enters through OnClick, waits in a coroutine and reaches
 * OnClickComplete, which checks the range and lets Browse move the index and repaint. CallDebug is
 * the repaint step and can be called at any time, since it changes nothing in the store.
 * SetCarIndex writes the index to the store, and Start reads it back on the next visit.
 */
#include "menus/BoatSelectionPageHandler.h"

#include <algorithm>

#include "cameras/CameraLerp.h"
#include "common/BuildSettings.h"
#include "common/SceneNames.h"
#include "common/SoundCues.h"
#include "menus/MenuHelpers.h"
#include "platform/engine/Scenes.h"
#include "platform/services/Application.h"
#include "platform/services/DebugLog.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/SoundPlayer.h"
#include "progress/StoredCount.h"

namespace sb {

void BoatSelectionPageHandler::Bind(TypeBuilder<BoatSelectionPageHandler>& t) {
    t.IndexField("countBoat", &BoatSelectionPageHandler::countBoat, "creatures",
                 [](BoatSelectionPageHandler&) { return kLastCreature; })
        .SB_FIELD(BTN_RIGHT)
        .SB_FIELD(BTN_LEFT)
        .SB_FIELD(PlayBtn)
        .SB_FIELD(YouTube)
        .SB_FIELD(TotalCoins)
        .SB_FIELD(GorillaSelectionPanel)
        .SB_FIELD(HealthBar)
        .SB_FIELD(SpecialPower)
        .SB_FIELD(Strength)
        .SB_FIELD(VornHealth)
        .SB_FIELD(VornSpecialPower)
        .SB_FIELD(StrengthBar)
        .SB_FIELD(VornNameText)
        .SB_FIELD(VornName)
        .SB_OP(CallDebug)
        .SB_OP(WatchVideo)
        .SB_OP(UnlockSecondShip)
        .SB_OP(SetCarIndex)
        .SB_OP(OnClick)
        .SB_OP(OnClickComplete)
        .SB_OP(ShowRateUsPopUp)
        .SB_OP(RateUsLater)
        .SB_OP(RateUs)
        .SB_OP(PlayPlaneSound)
        .SB_OP(PlayHelicopterSound)
        .SB_OP(LateCallGorillaSound1)
        .SB_OP(LateCallGorillaSound2);
}

SB_REGISTER(BoatSelectionPageHandler)

namespace {

// The stored creature is outside input: a value no creature has falls back to
// the nearest one there is.
int StoredCreature() {
    const int stored = PlayerPrefs::GetInt("CarIndex");
    // A stored 7 becomes 4 and a stored -2 becomes 0, so the index used for the camera and the
    // tables starts in range.
    const int creature = std::clamp(stored, 0, BoatSelectionPageHandler::kLastCreature);
    if (creature != stored)
        Debug::Log("CarIndex " + std::to_string(stored) + " is not a creature; showing creature " +
                   std::to_string(creature));
    return creature;
}

// One creature's entry of a per-creature table; a table the scene left short
// reads as an empty entry, with a line saying which one is missing.
template <typename T>
T Entry(const std::vector<T>& table, int creature, const char* tableName) {
    // The sign is tested before the cast, because size_t is unsigned and would turn -1 into a huge
    // number.
    if (creature >= 0 && static_cast<size_t>(creature) < table.size()) return table[static_cast<size_t>(creature)];
    Debug::Log(std::string(tableName) + " has no entry for creature " + std::to_string(creature));
    // For a stat bar the empty entry is 0, for the name an empty string, so a short table blanks
    // one item and the rest of the page still fills.
    return T{};
}

void SendCameraTo(int creature) {
    if (CameraLerp* rig = CameraLerp::Instance()) rig->At_FirstTruck(creature);
}

}  // namespace

void BoatSelectionPageHandler::Start() {
    Menu::Show(GorillaSelectionPanel, true);
    // Methods are named by string here, so renaming one means changing its string too. The gorilla
    // sounds at 2, 5, 8 seconds and on; plane and helicopter both start at 0 and next coincide
    // after 253 seconds (11 times 23).
    InvokeRepeating("LateCallGorillaSound1", 2.0f, 3.0f);
    InvokeRepeating("PlayPlaneSound", 0.0f, 11.0f);
    InvokeRepeating("PlayHelicopterSound", 0.0f, 23.0f);
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlayMusic(SoundCues::kMusic1);
        sound->PlaySound(SoundCues::kGorilla1);
    }
    Menu::ShowCoinBalance(TotalCoins);
    WatchVideo();
    countBoat = StoredCreature();
    SendCameraTo(countBoat);
    // WatchVideo has already painted the page, but with the index countBoat held before the store
    // was read; this second pass shows the stored creature.
    CallDebug();
}

// Between the ends both arrows keep the state the last move gave them.
void BoatSelectionPageHandler::Update() {
    // Runs each frame, so it corrects the two visible arrows Browse leaves: at creature 4 only the
    // left one stays, at 0 only the right one.
    if (countBoat >= kLastCreature) ShowArrows(false, true);
    if (countBoat <= 0) ShowArrows(true, false);
}

void BoatSelectionPageHandler::CallDebug() {
    const int i = countBoat;
    if (HealthBar) HealthBar->fillAmount = Entry(VornHealth, i, "VornHealth");
    if (SpecialPower) SpecialPower->fillAmount = Entry(VornSpecialPower, i, "VornSpecialPower");
    if (Strength) Strength->fillAmount = Entry(StrengthBar, i, "StrengthBar");
    if (VornNameText) VornNameText->text = Entry(VornName, i, "VornName");
    Menu::ShowCoinBalance(TotalCoins);
    // Only creature 1 is gated, and only while the "YouTube" entry is 0. The subscribe and play
    // buttons take opposite states, so one replaces the other.
    const bool asksForSubscription = i == 1 && PlayerPrefs::GetInt("YouTube") == 0;
    Menu::Show(YouTube, asksForSubscription);
    Menu::Show(PlayBtn, !asksForSubscription);
}

void BoatSelectionPageHandler::WatchVideo() {
    Menu::PlayCue(SoundCues::kButtonClick);
    CallDebug();
}

void BoatSelectionPageHandler::UnlockSecondShip() {
    Menu::PlayCue(SoundCues::kButtonClick);
    PlayerPrefs::SetInt("YouTube", 1);
    // Repaints after the entry is set, so the play button is back before the link opens and does
    // not depend on its outcome.
    CallDebug();
    Application::OpenURL(PlayerPrefs::GetString("YouTubeLink"));
}

void BoatSelectionPageHandler::SetCarIndex() {
    Menu::PlayCue(SoundCues::kButtonClick);
    PlayerPrefs::SetInt("GorillaMat", countBoat);
    // StoredCreature reads this entry on the next visit; both entries must be written before the
    // scene changes.
    PlayerPrefs::SetInt("CarIndex", countBoat);
    SceneManager::LoadScene(SceneNames::kLevelSelection);
}

// Every press waits on its own, so two quick presses both count.
void BoatSelectionPageHandler::OnClick(std::string _click) { StartCoroutine(ieOnClick(std::move(_click))); }

// The text is taken by value so that the coroutine owns it across the wait; a reference to
// OnClick's parameter would dangle by then.
Task BoatSelectionPageHandler::ieOnClick(std::string _click) {
    co_await Wait::Seconds(kClickWait);
    OnClickComplete(_click);
}

void BoatSelectionPageHandler::OnClickComplete(std::string _click) {
    if (_click == "BTN_RARROW") {
        Menu::PlayCue(SoundCues::kButtonClick);
        // The range is checked after the wait, against the index as it stands then. Two quick
        // right presses at creature 3 both click, but the first moves to 4 and the second finds 4
        // <= 3 false and stays.
        if (countBoat <= kLastCreature - 1) Browse(+1);
    } else if (_click == "BTN_LARROW") {
        Menu::PlayCue(SoundCues::kButtonClick);
        if (countBoat >= 1) Browse(-1);
    } else if (_click == "BTN_BACK") {
        Debug::Log("BTN_BACK");
        SceneManager::LoadScene(SceneNames::kMainMenu);
    } else if (_click == "BTN_WATCHVIDEO" || _click == "BTN_MOREGAMES") {
        Debug::Log(_click);
    }
}

// The caller has checked that the step stays within 0 and kLastCreature; there is no check here.
void BoatSelectionPageHandler::Browse(int step) {
    countBoat += step;
    ShowArrows(true, true);
    SendCameraTo(countBoat);
    CallDebug();
}

void BoatSelectionPageHandler::ShowArrows(bool right, bool left) {
    if (BTN_RIGHT) BTN_RIGHT->gameObject().SetActive(right);
    if (BTN_LEFT) BTN_LEFT->gameObject().SetActive(left);
}

void BoatSelectionPageHandler::ShowRateUsPopUp() { Menu::Show(GorillaSelectionPanel, false); }

void BoatSelectionPageHandler::RateUsLater() {
    const int count = AddToStoredInt("Count", 1);
    Debug::Log("Count " + std::to_string(count));
    Menu::Show(GorillaSelectionPanel, true);
}

void BoatSelectionPageHandler::RateUs() {
    Menu::Show(GorillaSelectionPanel, true);
    // RateUsScript keeps its panel open only at 1, 3 or 5, and counting up from 10 never meets
    // those again.
    PlayerPrefs::SetInt("Count", 10);
    Application::OpenURL(BuildSettings::kAppStoreLink);
}

void BoatSelectionPageHandler::PlayPlaneSound() { Menu::PlayCue(SoundCues::kAirPlane); }

void BoatSelectionPageHandler::PlayHelicopterSound() { Menu::PlayCue(SoundCues::kHelicopter); }

void BoatSelectionPageHandler::LateCallGorillaSound1() { Menu::PlayCue(SoundCues::kGorilla1); }

void BoatSelectionPageHandler::LateCallGorillaSound2() { Menu::PlayCue(SoundCues::kGorilla2); }

}  // namespace sb
