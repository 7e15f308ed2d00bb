// The rate-us dialog: one to five stars.  It stays open only while the rate-us
// counter stands at 1, 3 or 5; any star silences it for good, five stars send
// the player to the store page, fewer just thank the player.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class RateUsScript : public Behaviour {
    SB_TYPE(RateUsScript, Behaviour)
public:
    Ref<GameObject> Star1;
    Ref<GameObject> Star2;
    Ref<GameObject> Star3;
    Ref<GameObject> Star4;
    Ref<GameObject> Star5;
    Ref<GameObject> ThanksText;
    Ref<GameObject> RateUsPanel;

    void Start() override;

    void RateOneStar();
    void RateTwoStars();
    void RateThreeStars();
    void RateFourStars();
    void RateFiveStars();
    void BackButton();
    void CloseRateUsPanel();
    void RateGame();

    static void Bind(TypeBuilder<RateUsScript>& t);

private:
    void Rate(int stars);
    void ShowStars(int count, bool shown);
};

}  // namespace sb
