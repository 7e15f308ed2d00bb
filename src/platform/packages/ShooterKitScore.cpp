#include "platform/packages/ShooterKitScore.h"

#include <string>

#include "platform/engine/SaturatingCount.h"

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
    score = SaturatingAdd(score, value, "score");
    kills = SaturatingAdd(kills, 1, "kills");
    lastDistance = distance;
    lastKind = kind;
    if (scoreText) scoreText->text = std::to_string(score);
}

}  // namespace sb
