// The object templates the game places (buildings, cars, people, the gorilla,
// effects, the tower-defence enemies and turrets) as data: every file
// templates/*.json under the data folder lists templates, each a named object
// node (scenes/ObjectNode.h) registered under that name.
//
//   { "templates": [ { "define": "Crate", "components": [ ... ], "children": [ ... ] } ] }
//
// The root object takes the template's name unless it gives its own "name".
#pragma once

#include <string>
#include <vector>

namespace sb::TemplateFiles {

// Reads every template file and registers each template; once (later calls do nothing).
// A file with a problem is a fatal content error: the game says which and stops.
void RegisterAll();

// Reads the files again and tries every template; when all of them read and build cleanly,
// the new definitions are used from now on (new names are registered), otherwise nothing
// changes.  Returns the problems met, each an error line "FILE:LINE: ENTRY: ...".
std::vector<std::string> Reload();

}  // namespace sb::TemplateFiles
