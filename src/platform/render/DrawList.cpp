// Per-frame reset of the draw list.
#include "platform/render/DrawList.h"

namespace sb::render {

void DrawList::Clear() {
    meshes.clear();
    ui.clear();
    overlay = Overlay{};
}

}  // namespace sb::render
