// A CHECK of `expect` and `until`: `PATH OP VALUE`, `count tag TAG OP VALUE`
// or `scene NAME`.
#pragma once

#include <vector>

#include "platform/console/Console.h"

namespace sb::console {

struct CheckResult {
    Outcome outcome = Outcome::Ok;  // Ok: it holds; Failed: it does not (yet)
    std::string expected;           // as written
    std::string actual;
};

CheckResult EvaluateCheck(const std::vector<Word>& words);

// `expect [no] log|sound|music|link TEXT`: did it happen since the last clear?
// A TEXT ending in * matches as a prefix.
Reply ExpectRecorded(const std::vector<Word>& words, bool wanted);
void ClearRecorded();

}  // namespace sb::console
