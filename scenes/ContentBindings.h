// What content files set on the engine's drawing and screen components beyond
// those types' own bindings: a mesh's colour and offset, a figure's tint, an
// element's place in its parent, a text's colour and alignment, a button's
// calls, and the shapes, surfaces, effects and alignments by their names
// ("Box", "Facade", "Sparks", "Left").
#pragma once

namespace sb {

// Once, before any content file is built; later calls do nothing.
void RegisterContentBindings();

}  // namespace sb
