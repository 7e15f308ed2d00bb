// Showing and hiding HUD panels and buttons that a scene may leave unset.
#pragma once

#include "platform/engine/GameObject.h"

namespace sb {

inline void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}
inline void Show(const Ref<GameObject>& object) { SetShown(object, true); }
inline void Hide(const Ref<GameObject>& object) { SetShown(object, false); }

}  // namespace sb
