// Names the menus' components to the registry; called once as the program starts
// (docs/architecture.md).
#pragma once

namespace sb {

void RegisterMenus();

}  // namespace sb
