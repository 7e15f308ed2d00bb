#include "platform/packages/ShooterKitScore.h"

#include <string>

namespace sb {

SB_REGISTER(ShooterKitScore)

void ShooterKitScore::Bind(TypeBuilder<ShooterKitScore>& t) {
    t.Field("score", &ShooterKitScore::score)
        .Field("kills", &ShooterKitScore::kills)
        .Field("lastDistance", &ShooterKitScore::lastDistance)
        .Field("lastKind", &ShooterKitScore::lastKind)
        .Field("scoreText", &ShooterKitScore::scoreText)
        .Op("AddScore", &ShooterKitScore::AddScore);
}

void ShooterKitScore::AddScore(int value, float distance, int kind) {
    score += value;
    ++kills;
    lastDistance = distance;
    lastKind = kind;
    if (scoreText) scoreText->text = std::to_string(score);
}

}  // namespace sb
