// Every mesh and figure that can be drawn, filed by where it reaches, so a frame's drawing
// costs what is near the view and what moved, not what the level holds.  Renderers join and
// leave as they go live and stop; moves are heard on the drawing move channel of their
// transforms (one listener for both kinds), shape changes through the renderers' setters.
#pragma once

#include <vector>

#include "platform/render/FrameCulling.h"
#include "platform/render/RendererFiling.h"

namespace sb {

namespace render {
enum class FigureKind;
enum class Mesh;
}

render::Mesh MeshOf(MeshShape shape);
render::FigureKind FigureKindOf(FigureShape shape);

class RendererIndex {
public:
    static RendererIndex& Get();

    void Join(MeshRenderer& mesh) { meshes_.Join(mesh); }
    void Leave(MeshRenderer& mesh) { meshes_.Leave(mesh); }
    void Changed(MeshRenderer& mesh) { meshes_.Changed(mesh); }
    void Join(FigureRenderer& figure) { figures_.Join(figure); }
    void Leave(FigureRenderer& figure) { figures_.Leave(figure); }
    void Changed(FigureRenderer& figure) { figures_.Changed(figure); }

    // Files again whatever changed since the last call, then fills the lists with the meshes
    // and figures that culling keeps (in view, or throwing a shadow into it), oldest first.
    void Gather(const render::FrameCulling& culling, std::vector<MeshRenderer*>& meshes,
                std::vector<FigureRenderer*>& figures);

private:
    RendererIndex();
    static void HeardMove(Transform& moved);

    RendererFiling<MeshRenderer> meshes_;
    RendererFiling<FigureRenderer> figures_;
};

}  // namespace sb
