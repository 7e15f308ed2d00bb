// The object templates the game places (buildings, cars, people, the gorilla,
// effects, the tower-defence enemies and turrets) as data: every file
// templates/*.json under the data folder lists templates, each a named object
// node (scenes/ObjectNode.h) registered under that name.
//
//   { "templates": [ { "define": "Crate", "components": [ ... ], "children": [ ... ] } ] }
//
// The root object takes the template's name unless it gives its own "name".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sb {
struct DataFile;
struct ObjectNode;
}

namespace sb::TemplateFiles {

// What content may ask one build to make.  Our deepest templates hold two others and a full
// city is a few thousand objects; a file beyond these is refused, naming the file and the
// template, before anything is built (a chain of templates each holding the next would
// otherwise overflow the stack, and one holding the next twice doubles at every step).
constexpr int kMaxNesting = 16;               // templates one inside another
constexpr std::size_t kMaxObjects = 50'000;   // objects one template or one file makes

// Complains, at the node by which they pass kMaxObjects, when these lists of one file's nodes
// make more objects than that (templates counted whole; one made in code counts as one).
void ComplainOfTooManyObjects(DataFile& data, const std::vector<const std::vector<ObjectNode>*>& lists);

// Reads every template file and registers each template; once (later calls do nothing).
// A file with a problem is a fatal content error: the game says which and stops.
void RegisterAll();

// Reads the files again and tries every template; when all of them read and build cleanly,
// the new definitions are used from now on (new names are registered), otherwise nothing
// changes.  Returns the problems met, each an error line "FILE:LINE: ENTRY: ...".
std::vector<std::string> Reload();

}  // namespace sb::TemplateFiles
