// Names the level's components to the registry; called once as the program starts
// (docs/architecture.md).
#pragma once

namespace sb {

void RegisterGameplay();

}  // namespace sb
