// Names the interface's elements to the registry; called once as the program starts
// (docs/architecture.md).
#pragma once

namespace sb {

void RegisterUi();

}  // namespace sb
