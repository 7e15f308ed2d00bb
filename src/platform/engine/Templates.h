// Object templates: registered builders that create an object hierarchy; the
// engine places the root at the asked position and rotation.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

namespace sb {

class GameObject;

namespace Templates {
using Builder = std::function<GameObject&()>;
// A name registered twice stops the program, naming both places; the same registration
// run again (from the same file and line) changes nothing.
void Register(std::string name, Builder build, const char* file = __builtin_FILE(), unsigned line = __builtin_LINE());
bool Exists(std::string_view name);
// Where the template is registered ("file:line"); empty for an unknown name.
std::string Origin(std::string_view name);
std::vector<std::string> Names();
// Builds the template, places it and wakes it; null (with a log line) for an unknown name.
GameObject* Create(std::string_view name, const glm::vec3& position, const glm::quat& rotation);
// Builds the template where it stands, without waking or counting it (a trial build the
// caller throws away); null (with a log line) for an unknown name.
GameObject* BuildUncounted(std::string_view name);
// How many objects were created from the template since the last ResetSpawnCounts()
// (scripts check replacements and effects by it); 0 for an unknown name.
int SpawnCount(std::string_view name);
void ResetSpawnCounts();
}  // namespace Templates

}  // namespace sb
