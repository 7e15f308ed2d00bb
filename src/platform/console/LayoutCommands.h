// `window W H` and `layout check`: the screen's size and what of the interface does not fit it.
#pragma once

namespace sb::console {
class Console;
void RegisterLayoutCommands(Console& console);
}  // namespace sb::console
