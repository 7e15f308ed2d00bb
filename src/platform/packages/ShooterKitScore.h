// The shooter kit's score counter: kills pay into it with how far away the
// killing shot came from and what kind of hit it was; it can show the total
// on a label.
#pragma once

#include "platform/engine/Binding.h"
#include "platform/ui/Text.h"

namespace sb {

class ShooterKitScore : public Behaviour {
    SB_TYPE(ShooterKitScore, Behaviour)
public:
    int score = 0;
    int kills = 0;
    float lastDistance = 0;  // of the last kill paid in
    int lastKind = 0;
    Ref<Text> scoreText;     // shows the total when set

    void AddScore(int value, float distance, int kind);

    static void Bind(TypeBuilder<ShooterKitScore>& t);
};

}  // namespace sb
