/*
 * Drives the fillAmount of the Image on the same object by the game time passed since it was
 * enabled.
 */
#include "platform/ui/FillOverTime.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/ui/Image.h"

namespace sb {

void FillOverTime::Bind(TypeBuilder<FillOverTime>& t) { t.SB_FIELD(duration); }

SB_REGISTER(FillOverTime)

void FillOverTime::OnEnable() {
    elapsed_ = 0;
    if (Image* image = GetComponent<Image>()) image->fillAmount = 0;
}

void FillOverTime::Update() {
    elapsed_ += Time::deltaTime();
    // With duration 2, half a second gives 0.25; a duration of zero or less fills at once instead
    // of dividing by it.
    if (Image* image = GetComponent<Image>()) image->fillAmount = duration > 0 ? std::min(1.0f, elapsed_ / duration) : 1.0f;
}

}  // namespace sb
