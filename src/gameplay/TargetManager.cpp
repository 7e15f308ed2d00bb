/*
 * Each frame takes one map marker from the engine and turns the pointer object to face it. The
 * marker is looked up anew every time, so no reference to a removed target is kept.
 */
#include "gameplay/TargetManager.h"

#include "platform/engine/Engine.h"
#include "platform/packages/MapMarker.h"
#include "platform/services/DebugLog.h"

namespace sb {

SB_REGISTER(TargetManager)

void TargetManager::Bind(TypeBuilder<TargetManager>& t) { t.SB_FIELD(TargetList); }

void TargetManager::Update() {
    MapMarker* marker = FindObjectOfType<MapMarker>();
    // Returning here leaves the pointer at its last heading.
    if (!marker || !marker->isActiveAndEnabled()) return;
    GameObject& target = marker->gameObject();
    // Every frame: only built when someone reads debug lines.
    if (Debug::Wants(Debug::Level::Debug)) Debug::Log(Debug::Level::Debug, "+++++++++" + target.name());
    if (GameObject* pointer = TargetList.Get()) pointer->transform().LookAt(target.transform().Position());
}

}  // namespace sb
