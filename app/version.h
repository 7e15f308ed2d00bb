// The version string printed by --version and shown in the console.
#pragma once

namespace sb {
const char* VersionString();
}
