// A sculpted figure as a skinned mesh: its surface meshed by surface nets, each vertex's
// bones and paint taken from the parts nearest it, so where two parts melt together their
// bones share the vertices and the joint bends smoothly.
#pragma once

#include "platform/figures/Sculpt.h"
#include "platform/render/SkinnedMesh.h"

namespace sb::figures {

render::SkinnedMesh MeshSculpt(const Sculpt& sculpt);

}  // namespace sb::figures
