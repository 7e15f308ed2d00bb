// What the player chose for the picture, in one place every layer can read: the sun's
// shadows, fullscreen or a window, whether the screen may flash, and whether marks show
// their kind by shape as well as by colour.  The game sets them from its settings; the
// window, the renderer and the marks read them.
#pragma once

#include <optional>
#include <string_view>

namespace sb::DisplayOptions {

enum class Shadows { Off, Low, High };

std::string_view ShadowsName(Shadows shadows);                    // "off", "low", "high"
std::optional<Shadows> ShadowsFromName(std::string_view name);    // none for any other name

void SetShadows(Shadows shadows);
Shadows GetShadows();  // Low until set
void SetFullscreen(bool fullscreen);
bool Fullscreen();     // false until set
void SetFlashes(bool allowed);
bool Flashes();        // true until set: hits flash the screen red
void SetColourBlindMarks(bool on);
bool ColourBlindMarks();  // false until set: targets and threats told apart by colour alone

}  // namespace sb::DisplayOptions
