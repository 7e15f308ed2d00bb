// Button targets that ask the ads manager for a rewarded video: coins, or the
// unlock of a creature on the creature page.
#pragma once

#include "platform/engine/Binding.h"

namespace sb {

class CallAds : public Behaviour {
    SB_TYPE(CallAds, Behaviour)
public:
    void CallRewardedAds();
    void CallUnlockGorilla();
    void showInterstitialsOnPause();  // bound in the scenes; the game shows nothing on pause

    static void Bind(TypeBuilder<CallAds>& t);
};

}  // namespace sb
