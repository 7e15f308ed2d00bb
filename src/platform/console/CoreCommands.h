// The console's own commands: scenes, frames, checks, calls, values,
// input, objects, recorded events and the preference store.
#pragma once

namespace sb::console {
class Console;
void RegisterCoreCommands(Console& console);
}  // namespace sb::console
