// `prefs …` and `expect pref …`: the preference store from the console.
#pragma once

#include <vector>

#include "platform/console/Console.h"

namespace sb::console {
Reply PrefsCommand(const std::vector<Word>& args, Host& host);
Reply ExpectPref(const std::vector<Word>& args);
}  // namespace sb::console
