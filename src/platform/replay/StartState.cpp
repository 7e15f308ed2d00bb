/*
 * Records what a scene's start depends on and later puts it back into the running game. Capturing
 * copies the registered fields of components whose objects outlive scene loads; restoring walks
 * those objects again and pairs each component with an unused kept entry. Both reseed the random
 * numbers first, so the live stretch and its playback draw from the same point. Restoring needs
 * the scene already rebuilt, and it empties whichever store is open.
 */
#include "platform/replay/StartState.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/ControlBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/replay/KeptObjects.h"
#include "platform/replay/StoreText.h"
#include "platform/services/DebugLog.h"

namespace sb::replay {
namespace {

// The components of the objects that outlive scene loads, oldest object first.
template <typename Fn>
void ForEachKeptComponent(Fn&& fn) {
    for (const GameObject* object : ObjectsInLastingOrder()) {
        if (!OutlivesScenes(*object)) break;  // the lasting ones come first
        for (const auto& component : object->Components()) fn(*object, *component);
    }
}

}  // namespace

StartState CaptureStart(const std::string& scene, std::uint32_t seed) {
    Random::Seed(seed);
    StartState start;
    start.scene = scene;
    start.seed = seed;
    start.screenWidth = Screen::width();
    start.screenHeight = Screen::height();
    start.store = SnapshotStore();
    start.clock = Time::Save();
    start.fixedCarry = Engine::Get().fixedCarry();
    start.input = Input::SaveHeld();
    ForEachKeptComponent([&](const GameObject& object, Behaviour& component) {
        const TypeInfo& type = component.Type();
        StartState::KeptComponent& kept = start.kept.emplace_back(StartState::KeptComponent{object.name(), type.name, {}});
        for (std::string_view field : type.FieldNames())
            kept.fields.emplace_back(std::string(field), type.FindField(field)->get(component));
    });
    return start;
}

void RestoreStart(const StartState& start) {
    Random::Seed(start.seed);
    Screen::SetSize(start.screenWidth, start.screenHeight);
    // Building the scene may have written to the store, so it is emptied first: a key absent from
    // the snapshot must not linger. The bindings are loaded only after the values are back.
    PlayerPrefs::DeleteAll();
    WriteStoreValues(start.store);
    ControlBindings::LoadStored();  // the keys play what they played when the stretch began
    Time::Restore(start.clock);
    Engine::Get().SetFixedCarry(start.fixedCarry);
    Input::RestoreHeld(start.input);
    // Components are matched to what was kept by object name and type, in order.
    std::vector<bool> matched(start.kept.size(), false);
    ForEachKeptComponent([&](const GameObject& object, Behaviour& component) {
        const TypeInfo& type = component.Type();
        for (std::size_t i = 0; i < start.kept.size(); ++i) {
            const StartState::KeptComponent& kept = start.kept[i];
            // An entry is used once, so two components of one type on objects of the same name
            // pair up in order: the first takes the earlier entry, the second the later. A
            // component that finds no entry keeps the fields it has.
            if (matched[i] || kept.object != object.name() || kept.type != type.name) continue;
            matched[i] = true;
            // A field name the type does not register is passed over silently; only a refused
            // value warns.
            for (const auto& [name, value] : kept.fields)
                if (const FieldInfo* field = type.FindField(name); field && !field->set(component, value))
                    Debug::Warn("replay: could not restore " + kept.object + "." + kept.type + "." + name +
                                "; it keeps its value");
            return;
        }
    });
    for (std::size_t i = 0; i < start.kept.size(); ++i)
        if (!matched[i])
            Debug::Warn("replay: " + start.kept[i].object + " (" + start.kept[i].type +
                        ") outlived the scenes when the level started but is gone; its fields are not restored");
}

}  // namespace sb::replay
