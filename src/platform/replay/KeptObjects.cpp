/*
 * Gives the engine's objects an order that depends on whether they last and on their ids, not on
 * how the engine walks them. The returned pointers are borrowed and hold only while the objects
 * live.
 */
#include "platform/replay/KeptObjects.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace sb::replay {

// Only a root is marked; its children go with it.
bool OutlivesScenes(const GameObject& object) {
    // Climbs to the root, since the mark on a child itself is not consulted.
    const Transform* t = &object.transform();
    while (t->Parent()) t = t->Parent();
    return t->gameObject().persistent();
}

std::vector<const GameObject*> ObjectsInLastingOrder() {
    struct Entry {
        bool lasting;
        std::uint64_t id;
        const GameObject* object;
    };
    std::vector<Entry> entries;
    entries.reserve(Engine::Get().ObjectCount());
    Engine::Get().ForEachObject([&](const GameObject& o) { entries.push_back({OutlivesScenes(o), o.id(), &o}); });
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Lasting objects 7 and 5 with scene object 3 come out as 5, 7, 3.
        return a.lasting != b.lasting ? a.lasting : a.id < b.id;
    });
    std::vector<const GameObject*> objects;
    objects.reserve(entries.size());
    for (const Entry& e : entries) objects.push_back(e.object);
    return objects;
}

}  // namespace sb::replay
