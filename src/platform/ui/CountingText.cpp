#include "platform/ui/CountingText.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

namespace sb {

SB_REGISTER(CountingText)

void CountingText::Bind(TypeBuilder<CountingText>& t) { t.SB_FIELD(prefix).SB_FIELD(seconds).SB_FIELD(shown); }

void CountingText::CountTo(int value) {
    if (!started_) {
        CountFrom(value, value);
        return;
    }
    CountFrom(shown, value);
}

void CountingText::CountFrom(int from, int to) {
    started_ = true;
    from_ = from;
    to_ = to;
    elapsed_ = 0;
    Write(from == to || seconds <= 0 ? to : from);
}

void CountingText::Update() {
    if (!started_ || shown == to_) return;
    elapsed_ += Time::unscaledDeltaTime();
    const float t = seconds > 0 ? std::min(1.0f, elapsed_ / seconds) : 1.0f;
    const float eased = 1 - (1 - t) * (1 - t);  // quick at first, settling on the value
    // In doubles: the distance between two ints need not fit in one.
    const double between = static_cast<double>(to_) - static_cast<double>(from_);
    Write(t >= 1 ? to_ : static_cast<int>(std::llround(static_cast<double>(from_) + between * eased)));
}

// The label is written only when its number changes.
void CountingText::Write(int value) {
    Text* label = GetComponent<Text>();
    if (label && (value != shown || !written_)) label->text = prefix + std::to_string(value);
    written_ = written_ || label;
    shown = value;
}

}  // namespace sb
