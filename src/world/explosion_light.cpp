#include "world/explosion_light.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace sb {
namespace {

constexpr float kFadeRate = 10;  // per second, towards the seconds left

}  // namespace

SB_REGISTER(explosion_light)

void explosion_light::Bind(TypeBuilder<explosion_light>& t) {
    t.SB_FIELD(explosionLight)
        .SB_FIELD(dieTime)
        .SB_FIELD(lifeTime);
}

void explosion_light::Start() {
    explosionLight = GetComponent<LightSource>();
    dieTime = Time::time() + lifeTime;
}

// An effect built without its light still clears itself on time.
void explosion_light::Update() {
    if (explosionLight) FadeLight();
    if (dieTime <= Time::time()) Destroy(&gameObject());
}

void explosion_light::FadeLight() {
    const float secondsLeft = dieTime - Time::time();
    const float step = std::clamp(kFadeRate * Time::deltaTime(), 0.0f, 1.0f);
    float& intensity = explosionLight->intensity;
    intensity += (secondsLeft - intensity) * step;
}

}  // namespace sb
