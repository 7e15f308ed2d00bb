// The layout check: what is wrong with the screen as it stands now.  A
// visible text that overflows its rect even at the smallest readable size or
// is drawn under that size, a visible element that lies partly outside the window, and two visible
// pressable buttons that overlap are each one problem naming the widgets.
#pragma once

#include <string>
#include <vector>

namespace sb::LayoutCheck {

std::vector<std::string> Problems();

}  // namespace sb::LayoutCheck
