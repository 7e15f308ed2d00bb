// Names the tower-defence game's components to the registry; called once as the program
// starts (docs/architecture.md).
#pragma once

namespace sb {

void RegisterTowerDefense();

}  // namespace sb
