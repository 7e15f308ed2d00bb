// A scene's screens and set as data: scenes/NAME.json under the data folder
// lists the scene's top-level objects, each an object node (scenes/ObjectNode.h),
// built in order; a field may point at an object of an earlier one with
// "@/Top/Child" (assets/README.md).
//
//   { "objects": [ NODE, ... ] }
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "scenes/ObjectNode.h"

namespace sb {

struct SceneFile {
    std::string file;
    std::vector<ObjectNode> objects;
    std::vector<std::string> problems;  // every error line "FILE:LINE: ENTRY: ..." met while reading
};

SceneFile ReadSceneFile(const std::string& path);

// The path of a scene's own file under the data folder ("scenes/HighScore.json").
std::string SceneFilePath(const std::string& scene);

// Builds the scene's file, as a step of its builder; a file with a problem is a fatal content
// error, since the screen would not be what it says.  Returns the file's top-level objects
// (none when it is broken), for a scene that wires them to what its C++ builds.
std::vector<GameObject*> BuildSceneFile(const std::string& scene);

// The scene files built into the running scene, with the objects each made, in the order
// of their entries: what an editor needs to know where an object came from.  Files whose
// objects are all gone (an earlier scene's) are forgotten as the next one is built.
struct BuiltSceneFile {
    std::string file;
    std::vector<Ref<GameObject>> roots;  // objects[i] built roots[i]; null where it failed
};
const std::vector<BuiltSceneFile>& BuiltSceneFiles();

// Reads the file and builds it off-stage, as a reload does first: the problems met.
std::vector<std::string> TrySceneFile(const std::string& path);

}  // namespace sb
