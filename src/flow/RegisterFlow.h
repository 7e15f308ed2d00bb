// Names the components that lead from scene to scene to the registry; called once as the
// program starts (docs/architecture.md).
#pragma once

namespace sb {

void RegisterFlow();

}  // namespace sb
