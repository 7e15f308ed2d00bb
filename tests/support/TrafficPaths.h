// A traffic path for tests: an EditorPathCreate whose points are children at the given world
// places, collected as a level file's path would be.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/Engine.h"
#include "world/EditorPathCreate.h"

namespace sb::testing {

inline EditorPathCreate& MakeTrafficPath(const std::vector<glm::vec3>& points) {
    GameObject& o = Engine::Get().CreateObject("Path");
    for (const glm::vec3& p : points) {
        GameObject& point = Engine::Get().CreateObject("Point");
        point.transform().SetParent(&o.transform());
        point.transform().SetPosition(p);
    }
    EditorPathCreate& path = o.AddComponent<EditorPathCreate>();
    path.CollectPoints();
    return path;
}

}  // namespace sb::testing
