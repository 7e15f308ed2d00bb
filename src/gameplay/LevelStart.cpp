/*
 * Copies this object's position and rotation onto the PlayerManager instance once, in Start; when
 * no instance is set it logs a warning and moves nothing.
 */
#include "gameplay/LevelStart.h"

#include "gameplay/PlayerManager.h"
#include "platform/services/DebugLog.h"

namespace sb {

SB_REGISTER(LevelStart)

void LevelStart::Bind(TypeBuilder<LevelStart>&) {}

void LevelStart::Start() {
    PlayerManager* gorilla = PlayerManager::Instance();
    if (!gorilla) {
        Debug::Warn("LevelStart \"" + gameObject().name() + "\": no gorilla in this scene to place; it starts where it stands");
        return;
    }
    gorilla->transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
}

}  // namespace sb
