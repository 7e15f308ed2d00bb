// Effects that clear themselves: a plain lifetime, and an explosion whose
// light fades with the time it has left.  Both count game time.
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "world/LightSource.h"
#include "world/SelfDestruct.h"
#include "world/explosion_light.h"

namespace sb {
namespace {

class SelfRemovingEffects : public testing::EngineTest {
protected:
    template <typename Effect>
    static Ref<GameObject> Effect_(float lifeTime, float intensity = -1) {
        GameObject& o = Make("Effect");
        if (intensity >= 0) o.AddComponent<LightSource>().intensity = intensity;
        o.AddComponent<Effect>().lifeTime = lifeTime;
        return Ref<GameObject>(&o);
    }
    // The frame in which the object went (1 = the first frame), or 0.
    static int FramesUntilGone(const Ref<GameObject>& o, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (!o) return frame;
        }
        return 0;
    }
};

// Lifetimes in 60 Hz frames: 0.5 s is done in frame 30.
TEST_F(SelfRemovingEffects, BothGoInTheFirstFrameAtOrAfterTheirLifetime) {
    const struct {
        float lifeTime;
        int frame;
    } cases[] = {{0, 1}, {0.5f, 31}, {1, 61}};
    for (const auto& c : cases) {
        SetUp();
        EXPECT_EQ(FramesUntilGone(Effect_<SelfDestruct>(c.lifeTime), 200), c.frame) << "SelfDestruct " << c.lifeTime;
        SetUp();
        EXPECT_EQ(FramesUntilGone(Effect_<explosion_light>(c.lifeTime, 8), 200), c.frame)
            << "explosion_light " << c.lifeTime;
    }
}

TEST_F(SelfRemovingEffects, TheLifetimeCountsFromTheStartInGameTime) {
    Frames(30);
    Ref<GameObject> effect = Effect_<SelfDestruct>(1);
    Frames(1);
    EXPECT_NEAR(effect->GetComponent<SelfDestruct>()->dieTime, Time::time() + 1, 1e-4f);  // started this frame
    Time::SetTimeScale(0);  // a paused level
    Frames(200);
    EXPECT_TRUE(effect);
    Time::SetTimeScale(1);
    EXPECT_GT(FramesUntilGone(effect, 70), 0);
}

TEST_F(SelfRemovingEffects, TheExplosionLightChasesTheSecondsLeft) {
    Ref<GameObject> effect = Effect_<explosion_light>(2, 8);
    LightSource& light = *effect->GetComponent<LightSource>();
    Frames(1);
    EXPECT_EQ(effect->GetComponent<explosion_light>()->explosionLight.Get(), &light);
    // One step of a sixth of the way from 8 towards the 2 s left.
    EXPECT_NEAR(light.intensity, 8 + (2 - 8) / 6.0f, 1e-3f);
    // It soon runs just above the seconds left, a tenth of a second behind them.
    Frames(29);
    const float secondsLeft = effect->GetComponent<explosion_light>()->dieTime - Time::time();
    EXPECT_NEAR(light.intensity, secondsLeft + 0.1f, 0.02f);
    Frames(88);
    EXPECT_LT(light.intensity, 0.25f);
    EXPECT_GT(FramesUntilGone(effect, 5), 0);
}

TEST_F(SelfRemovingEffects, AnExplosionWithoutALightStillClearsItself) {
    EXPECT_EQ(FramesUntilGone(Effect_<explosion_light>(0.5f), 60), 31);
}

}  // namespace
}  // namespace sb
