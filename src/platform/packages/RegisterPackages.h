// Names the kits' components to the registry and lets the kits that are not components take
// part in every frame; called once as the program starts (docs/architecture.md).
#pragma once

namespace sb {

void RegisterPackages();

}  // namespace sb
