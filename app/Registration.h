// What the program knows by name (component types, enum names, console
// functions, object templates, scenes, the hooks of kits) is registered by one
// function per layer or folder, called here lowest first.  The program, the tests,
// the benchmarks and the fuzzers all start with this call, so none of them can
// know a different set.
#pragma once

namespace sb {

// Registers everything of every layer; a second call does nothing.
void RegisterLayers();

// The content read from the data folder (the object templates) and the console's `reload`,
// once the data folder is known; a second call does nothing.  A broken template file is a
// fatal content error.
void RegisterContent();

}  // namespace sb
