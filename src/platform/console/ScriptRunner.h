// Runs a console script file line by line: 0 when every expectation held,
// 1 at the first that failed, 2 when the script is bad (it is checked for
// unknown commands and broken quotes before anything runs).  Reports read
// FILE:LINE: expected … got ….
#pragma once

#include <iosfwd>
#include <string>

#include "platform/console/Console.h"

namespace sb::console {

int RunScriptFile(const std::string& file, Host& host, std::ostream& err);
int RunScriptText(const std::string& name, const std::string& text, Host& host, std::ostream& err);

}  // namespace sb::console
