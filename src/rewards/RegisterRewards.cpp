/*
 * Hands the ads manager the payout function as its reward payer.
 */
#include "rewards/RegisterRewards.h"

#include "ads/AdsManager.h"
#include "rewards/RewardPayout.h"

namespace sb {

void RegisterRewards() { AdsManager::SetRewardPayer(RewardPayout::Pay); }

}  // namespace sb
