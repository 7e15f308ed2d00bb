#include "world/CharacterAnimation.h"

#include "platform/packages/Joystick.h"

namespace sb {

SB_REGISTER(CharacterAnimation)

void CharacterAnimation::Bind(TypeBuilder<CharacterAnimation>& t) {
    t.SB_FIELD(animator);
}

void CharacterAnimation::Start() { animator = gameObject().GetComponentInChildren<Animator>(); }

// Forward or back on the stick sets "isIdle"; a turn alone sets "isWalk".
// The axes are the joystick kit's, so a finger on the on-screen stick counts
// as much as the keys.  With the joystick's own start and stop hooks also in
// place, the later trigger of a frame wins.
void CharacterAnimation::LateUpdate() {
    Animator* a = animator.Get();
    if (!a) return;
    const float vertical = Joystick::Axis("Vertical");
    const float horizontal = Joystick::Axis("Horizontal");
    if (vertical != 0) a->SetTrigger("isIdle");
    else if (horizontal != 0) a->SetTrigger("isWalk");
}

}  // namespace sb
