// `press`, `axis` and `ads`: the joystick kit and the simulated ad services.
#pragma once

namespace sb::console {
class Console;
void RegisterPackageCommands(Console& console);
}  // namespace sb::console
