#include "gameplay/TargetManager.h"

#include "platform/engine/Engine.h"
#include "platform/packages/MapMarker.h"
#include "platform/services/DebugLog.h"

namespace sb {

SB_REGISTER(TargetManager)

void TargetManager::Bind(TypeBuilder<TargetManager>& t) { t.SB_FIELD(TargetList); }

void TargetManager::Update() {
    MapMarker* marker = FindObjectOfType<MapMarker>();
    if (!marker || !marker->isActiveAndEnabled()) return;
    GameObject& target = marker->gameObject();
    // Every frame, so the line is built in a buffer that keeps its room.
    line_.assign("+++++++++").append(target.name());
    Debug::Log(Debug::Level::Debug, line_);
    if (GameObject* pointer = TargetList.Get()) pointer->transform().LookAt(target.transform().Position());
}

}  // namespace sb
