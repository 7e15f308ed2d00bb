/*
 * Adds each kill's value to a running score and counts the kill, keeping only the latest distance
 * and kind.
 */
#include "platform/packages/ShooterKitScore.h"

#include <string>

#include "platform/engine/SaturatingCount.h"

namespace sb {

SB_REGISTER(ShooterKitScore)

void ShooterKitScore::Bind(TypeBuilder<ShooterKitScore>& t) {
    t.SB_FIELD(score)
        .SB_FIELD(kills)
        .SB_FIELD(lastDistance)
        .SB_FIELD(lastKind)
        .SB_FIELD(scoreText)
        .SB_OP(AddScore);
}

void ShooterKitScore::AddScore(int value, float distance, int kind) {
    score = SaturatingAdd(score, value, "score");
    kills = SaturatingAdd(kills, 1, "kills");
    lastDistance = distance;
    lastKind = kind;
    // The label is written only here, so it keeps its own text until the first kill.
    if (scoreText) scoreText->text = std::to_string(score);
}

}  // namespace sb
