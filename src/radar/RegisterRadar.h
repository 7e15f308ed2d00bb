// Names the radar, and its rotation modes, to the registry; called once as the program
// starts (docs/architecture.md).
#pragma once

namespace sb {

void RegisterRadar();

}  // namespace sb
