// The creature page's controller: browse the five gorillas with the arrows
// while the camera glides to each, show each one's name and stat bars, gate
// the second gorilla behind a one-time subscribe button, and play with the one
// shown.  Named screen buttons come in through OnClick after a short wait.
// The page also carries a rate-us question.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/engine/Instance.h"
#include "platform/engine/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sb {

class BoatSelectionPageHandler : public Behaviour {
    SB_TYPE(BoatSelectionPageHandler, Behaviour)
public:
    static constexpr int kLastCreature = 4;  // creatures 0 to 4
    static constexpr float kClickWait = 0.35f;

    static inline InstanceSlot<BoatSelectionPageHandler> _instance;
    static BoatSelectionPageHandler* Instance() { return _instance.Get(); }

    int countBoat = 0;
    Ref<Button> BTN_RIGHT;
    Ref<Button> BTN_LEFT;
    Ref<GameObject> PlayBtn;
    Ref<GameObject> YouTube;
    Ref<Text> TotalCoins;
    Ref<GameObject> GorillaSelectionPanel;
    Ref<Image> HealthBar;
    Ref<Image> SpecialPower;
    Ref<Image> Strength;
    std::vector<float> VornHealth;
    std::vector<float> VornSpecialPower;
    std::vector<float> StrengthBar;
    Ref<Text> VornNameText;
    std::vector<std::string> VornName;

    void Start() override;
    void Update() override;

    void CallDebug();
    void WatchVideo();
    void UnlockSecondShip();
    void SetCarIndex();
    void OnClick(std::string _click);
    void OnClickComplete(std::string _click);
    void ShowRateUsPopUp();
    void RateUsLater();
    void RateUs();
    void PlayPlaneSound();
    void PlayHelicopterSound();
    void LateCallGorillaSound1();
    void LateCallGorillaSound2();

    static void Bind(TypeBuilder<BoatSelectionPageHandler>& t);

private:
    Task ieOnClick(std::string _click);
    void Browse(int step);
    void ShowArrows(bool right, bool left);
};

}  // namespace sb
