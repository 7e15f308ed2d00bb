/*
 * Rebuilds the stored point list in two passes: a recursive walk fills theArray, then a filtered
 * copy fills path_objs.
 */
#include "world/EditorPathCreate.h"

namespace sb {

SB_REGISTER(EditorPathCreate)

void EditorPathCreate::Bind(TypeBuilder<EditorPathCreate>& t) {
    t.SB_FIELD(path_objs).SB_OP(CollectPoints);
}

void EditorPathCreate::CollectActive(Transform& from) {
    // Returning here skips the whole subtree, so an inactive path object leaves path_objs empty.
    if (!from.gameObject().activeInHierarchy()) return;
    theArray.emplace_back(&from.gameObject());
    for (Transform* child : from.Children()) CollectActive(*child);
}

void EditorPathCreate::CollectPoints() {
    theArray.clear();
    CollectActive(transform());
    path_objs.clear();
    for (const Ref<GameObject>& point : theArray)
        if (point.Get() != &gameObject()) path_objs.push_back(point);
}

}  // namespace sb
