// Names the progress components to the registry; called once as the program starts
// (docs/architecture.md).
#pragma once

namespace sb {

void RegisterProgress();

}  // namespace sb
