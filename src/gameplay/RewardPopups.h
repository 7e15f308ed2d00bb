// Rewards shown where the player looks: time added to the clock rises from it ("+20 s"),
// power added rises from the power bar ("+5"), and a target destroyed shows "TARGET 2 / 3"
// in the middle of the screen for a moment.  It watches the level's clock, the gorilla's
// power and the count of targets down, so whatever pays shows without knowing of it.  One
// component on a screen-filling HUD element; its labels are pooled.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/engine/Binding.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sb {

class RewardPopups : public Behaviour {
    SB_TYPE(RewardPopups, Behaviour)
public:
    Ref<RectTransform> clock;     // the clock's label
    Ref<RectTransform> powerBar;  // the power bar
    float rise = 46;              // layout units a reward climbs
    float seconds = 1.3f;         // a reward's time on screen
    float targetSeconds = 1.8f;   // the target count's time on screen

    std::string lastShown;  // the latest popup's text (scripts read it)

    void LateUpdate() override;

    static void Bind(TypeBuilder<RewardPopups>& t);

private:
    struct Popup {
        Ref<GameObject> label;
        Ref<Text> shadow, text;  // a dark copy first, so the reward reads over sky and walls
        glm::vec2 from{0};  // layout units, from the screen's top left
        float rise = 0;
        float age = 0, life = 0;
    };
    struct Watched {
        float time = 0, power = 0;
        int targets = 0;
    };

    bool Read(Watched& now) const;
    void Pop(const std::string& text, glm::vec2 from, float rise, float life, float size, glm::vec4 colour);
    void Move(Popup& popup, float dt) const;
    glm::vec2 UnderTheMiddleOf(const RectTransform* element) const;

    std::vector<Popup> pool_;
    Watched last_;
    bool watching_ = false;
};

}  // namespace sb
