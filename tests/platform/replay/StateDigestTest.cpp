/*
 * Checks that a digest of the whole world comes out equal for two equal worlds and changes with a
 * registered field, a position, a stored value or the clock. Both world tests start from the same
 * two objects made by Build.
 */
#include "platform/replay/StateDigest.h"

#include "platform/engine/Binding.h"
#include "support/EngineFixture.h"

namespace sb::replay {
namespace {

class DigestProbe : public Behaviour {
    SB_TYPE(DigestProbe, Behaviour)
public:
    int count = 0;
    static void Bind(TypeBuilder<DigestProbe>& t) { t.SB_FIELD(count); }
};
SB_REGISTER(DigestProbe)

class StateDigestTest : public sb::testing::GameTest {
protected:
    // The same small world every time.
    static DigestProbe& Build() {
        GameObject& a = Make("A");
        a.transform().SetLocalPosition({1, 2, 3});
        Make("B").SetTag("Building");
        return a.AddComponent<DigestProbe>();
    }
};

TEST_F(StateDigestTest, TheSameWorldHasTheSameDigest) {
    Build();
    Frames(3);
    const std::uint64_t first = StateDigest();
    // The clock is part of the digest, so the second world must start from a reset engine and run
    // the same three frames.
    Engine::Reset();
    Build();
    Frames(3);
    EXPECT_EQ(StateDigest(), first);
}

TEST_F(StateDigestTest, AnyDifferenceChangesIt) {
    DigestProbe& probe = Build();
    const std::uint64_t before = StateDigest();
    const auto differs = [&](const char* what) { EXPECT_NE(StateDigest(), before) << what; };

    probe.count = 1;
    differs("a registered field");
    probe.count = 0;
    // Each change is undone before the next, so every difference has one cause. The clock comes
    // last because it is not turned back.
    EXPECT_EQ(StateDigest(), before);

    probe.transform().SetLocalPosition({1, 2, 3.001f});
    differs("a position");
    probe.transform().SetLocalPosition({1, 2, 3});

    PlayerPrefs::SetInt("TotalCoins", 1);
    differs("a stored value");
    PlayerPrefs::DeleteKey("TotalCoins");

    Frames(1);
    differs("the clock");
}

TEST(DigestText, IsSixteenHexDigits) { EXPECT_EQ(DigestText(0xabcull), "0000000000000abc"); }

}  // namespace
}  // namespace sb::replay
