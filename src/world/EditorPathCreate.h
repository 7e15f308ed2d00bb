// A traffic path: its points are the objects below it in the hierarchy.
// Laying a level out collects them, in hierarchy order, into the stored
// point list; the running game only ever reads that list.
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/engine/Binding.h"

namespace sb {

class EditorPathCreate : public Behaviour {
    SB_TYPE(EditorPathCreate, Behaviour)
public:
    glm::vec4 rayColor{1, 1, 1, 1};          // how the path shows while a level is laid out
    std::vector<Ref<GameObject>> path_objs;  // the points, in driving order
    std::vector<Ref<GameObject>> theArray;   // scratch list of the collecting pass

    // The collecting pass of level layout: every active object of the path's
    // hierarchy, depth first, the path object itself left out.
    void CollectPoints();

    static void Bind(TypeBuilder<EditorPathCreate>& t);

private:
    void CollectActive(Transform& from);
};

}  // namespace sb
