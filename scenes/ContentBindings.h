// What content files set on the engine's drawing components beyond those
// types' own bindings: a mesh's colour and offset, a figure's tint, and the
// shapes, surfaces and effects by their names ("Box", "Facade", "Sparks").
#pragma once

namespace sb {

// Once, before any content file is built; later calls do nothing.
void RegisterContentBindings();

}  // namespace sb
