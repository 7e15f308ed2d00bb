// Every figure that can be drawn (its renderer enabled, its object active), filed by where it
// stands, so a frame's drawing looks at the figures near the view and at those that moved,
// not at every figure in the level.  A figure joins when its renderer goes live and leaves
// when it stops (disabled, deactivated, destroyed); it is filed again when its transform or a
// parent's moves (heard on the drawing move channel) or when its scale or shape changes.
#pragma once

#include <vector>

#include "platform/render/FrameCulling.h"
#include "platform/render/SpatialGrid.h"

namespace sb {

class FigureRenderer;
class Transform;
enum class FigureShape;
namespace render {
enum class FigureKind;
}

render::FigureKind FigureKindOf(FigureShape shape);

class FigureIndex {
public:
    static FigureIndex& Get();

    void Join(FigureRenderer& figure);
    void Leave(FigureRenderer& figure);
    void Changed(FigureRenderer& figure);  // its place or bounds need working out again

    // Files again whatever changed since the last call, then fills `seen` with the figures
    // that culling keeps (in view, or throwing a shadow into it), oldest first.
    void Gather(const render::FrameCulling& culling, std::vector<FigureRenderer*>& seen);

private:
    FigureIndex();
    static void HeardMove(Transform& moved);
    void FileChanged();
    void ListOnlyWaiting();

    render::SpatialGrid grid_;
    std::vector<FigureRenderer*> bySlot_;
    std::vector<int> changed_;  // slots to file again
};

}  // namespace sb
