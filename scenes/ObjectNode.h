// One object as content files describe it, and how it is built: a fresh object
// or an instance of a template, with its pose, name, tag and layer, the
// components it gets (each with fields set and operations called through the
// type registry) and its children, each of the same shape.  A level's entries,
// a template's objects and a screen's widgets are all nodes (assets/README.md).
//
//   { "template": "Building", "position": [x, y, z], "yaw": 90, "name": "Tower",
//     "add": ["MapMarker"], "set": { "RoamAnim1.DistanceToFind": 12 } }
//   { "name": "Swivel", "position": [0, 1.2, 0], "active": false, "lifetime": 3,
//     "components": [ { "type": "MeshRenderer", "set": { "mesh": "Cylinder" } } ],
//     "children": [ NODE, ... ] }
//
// A string value "@" names the object being built, "@Child/Grandchild" one of
// its descendants, so a template's fields point into its own hierarchy; in a
// scene file, "@/Top/Child" starts from one of the file's top-level objects.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Value.h"
#include "scenes/DataFile.h"

namespace sb {

class GameObject;
class Transform;

// One "field": value (or "Type.field": value) as the file writes it.
struct FieldSetting {
    std::string key;
    Value value;
    // For messages about the value or one element of a list value: its own entry
    // ("objects[0].components[1].set.blueprints") and where it and each element start.
    std::string where;
    int line = 1;
    std::vector<int> itemLines;
};
using FieldSettings = std::vector<FieldSetting>;

struct ComponentEntry {
    std::string type;
    std::string where;  // "templates[3].components[1]", for messages
    int line = 1;
    FieldSettings set;              // field = value, on this component
    std::vector<std::string> call;  // operations without arguments, called in order
};

struct ObjectNode {
    std::string where;  // "levels[2].objects[4]", for messages
    int line = 1;       // where the node starts in its file
    std::string templateName;  // an instance of this template; empty: a fresh object
    std::string name;
    std::string tag;
    int layer = -1;  // -1: left as it is
    glm::vec3 position{0};
    glm::vec3 rotation{0};  // Euler angles in degrees; "yaw" is the y angle
    glm::vec3 scale{1};
    bool turned = false;  // "rotation" or "yaw" given: an instance keeps its template's turn and
    bool scaled = false;  // scale unless the node gives its own
    bool active = true;
    float lifetime = 0;  // > 0: the object removes itself after this many seconds
    std::vector<ComponentEntry> components;  // "components", then "add"
    FieldSettings set;                      // "Type.field" = value, on the object's component of that type
    FieldSettings params;                   // what an instance gives its template's parameters
    std::vector<ObjectNode> children;
};

// A level's entry places an instance: "template" and "position" are required.  A
// template's or a screen's object may be a fresh object and stands at its parent's origin
// unless it says otherwise.  A template's root is an object whose "params" declare its
// parameters (scenes/TemplateParams.h) instead of giving values to them.
enum class NodeKind { Instance, Object, Template };

// False (after saying why) when the node cannot be built at all; optional parts that are
// wrong are reported and left out.
bool ReadObjectNode(const DataJson& j, DataFile& file, const std::string& where, NodeKind kind,
                    ObjectNode& out);

// Where the problems of building a node go: each is an error line naming the file, line and
// node, kept in `problems` when given; for content the game cannot run without (a level), a
// fatal content error.
struct NodeSource {
    std::string file;
    bool fatal = false;
    std::vector<std::string>* problems = nullptr;
    const std::vector<GameObject*>* roots = nullptr;  // top-level objects for "@/Top/Child"; default: those built together
};

// Reports one problem of building: "FILE:LINE: WHERE: WHAT", as `source` wants it reported.
void ComplainAt(const NodeSource& source, int line, const std::string& where, const std::string& what);

// Builds the node and its children under `parent` (null: a root); null when the node names
// an unknown template.
GameObject* BuildObjectNode(const ObjectNode& node, Transform* parent, const NodeSource& source);
// Builds several nodes as one: every object of every tree exists before any field is set,
// so "@/Top/Child" may name a later top-level object too.  Null where a node names an
// unknown template.
std::vector<GameObject*> BuildObjectNodes(const std::vector<ObjectNode>& nodes, Transform* parent,
                                          const NodeSource& source);

// Runs `build` off-stage and throws away every object it made, none of them ever woken:
// what only building shows (a value that does not fit its field, a reference to no object,
// an unknown template) is found without touching the running scene.
void BuildOffStage(const std::function<void()>& build);

}  // namespace sb
