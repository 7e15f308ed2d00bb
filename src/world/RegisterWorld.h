// Names the city's components, and `Globals` for the console, to the registry; called once
// as the program starts (docs/architecture.md).
#pragma once

namespace sb {

void RegisterWorld();

}  // namespace sb
