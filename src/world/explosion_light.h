// The flash of an explosion: its light chases the seconds the effect has left,
// so it drops quickly from its first brightness and is about dark when the
// effect object removes itself at the end of its lifetime.
#pragma once

#include "platform/engine/Binding.h"
#include "world/LightSource.h"

namespace sb {

class explosion_light : public Behaviour {
    SB_TYPE(explosion_light, Behaviour)
public:
    Ref<LightSource> explosionLight;  // the light on this object, found when the effect starts
    float dieTime = 0;
    float lifeTime = 0;

    void Start() override;
    void Update() override;

    static void Bind(TypeBuilder<explosion_light>& t);

private:
    void FadeLight();
};

}  // namespace sb
