// A label showing a whole number that counts to a new value over a moment instead of
// jumping, so the player sees what was paid (coins, a win's reward).  The first value it is
// given shows at once.  It counts in real time, so it runs over a paused level too.
#pragma once

#include <string>

#include "platform/engine/Binding.h"

namespace sb {

class CountingText : public Behaviour {
    SB_TYPE(CountingText, Behaviour)
public:
    std::string prefix;    // written before the number ("+", "COINS ")
    float seconds = 0.9f;  // from the old value to the new
    int shown = 0;         // the number on the label now (scripts read it)

    void CountTo(int value);           // from what it shows now
    void CountFrom(int from, int to);  // from a given value
    void Update() override;

    static void Bind(TypeBuilder<CountingText>& t);

private:
    void Write(int value);

    bool started_ = false;
    bool written_ = false;
    int from_ = 0, to_ = 0;
    float elapsed_ = 0;
};

}  // namespace sb
