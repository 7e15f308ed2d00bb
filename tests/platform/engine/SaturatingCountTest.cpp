// Counts the player sees stop at the ends of the 32-bit range instead of
// wrapping to the other sign, and say so once in the log.
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/SaturatingCount.h"
#include "platform/services/DebugLog.h"
#include "support/CaseNames.h"

namespace sb {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct CountCase {
    const char* name;
    // Picks the function under test: true for SaturatingSubtract, false for SaturatingAdd.
    bool subtract;
    int count;
    int amount;
    int expected;
    bool warned;
};
SB_PRINTABLE_CASE(CountCase)

class Saturating : public ::testing::TestWithParam<CountCase> {
protected:
    // The captured log outlives a case, and a warning left from the one before would spoil the
    // count.
    void SetUp() override { Debug::ClearCaptured(); }
};

TEST_P(Saturating, StopsAtTheEndOfTheRangeWithOneWarning) {
    const CountCase c = GetParam();
    const int result = c.subtract ? SaturatingSubtract(c.count, c.amount, "Coins")
                                  : SaturatingAdd(c.count, c.amount, "Coins");
    EXPECT_EQ(result, c.expected);
    // Checks silence as well: a result inside the range must log nothing.
    EXPECT_EQ(Debug::Captured().size(), c.warned ? 1u : 0u);
}

// Landing exactly on an end is no overflow: kMax - 500 + 500 gives kMax without a warning.
// 2147483000 + 1000 is 2147484000, which is 353 too high, so kMax is kept and logged. Subtracting
// kMin from 0 would give 2147483648, one above kMax; kMin has no positive counterpart in 32 bits,
// so negating the amount first would itself overflow.
INSTANTIATE_TEST_SUITE_P(
    Counts, Saturating,
    ::testing::Values(CountCase{"PlainAdd", false, 1000, 500, 1500, false},
                      CountCase{"AddReachingTheTop", false, kMax - 500, 500, kMax, false},
                      CountCase{"WinOnANearlyFullPurse", false, 2147483000, 1000, kMax, true},
                      CountCase{"VideoOnANearlyFullPurse", false, 2147483400, 500, kMax, true},
                      CountCase{"NegativeAmountPastTheBottom", false, kMin + 1, -2, kMin, true},
                      CountCase{"PlainSubtract", false, 300, -100, 200, false},
                      CountCase{"SubtractPastTheBottom", true, kMin + 10, 20, kMin, true},
                      CountCase{"SubtractTheSmallestNumber", true, 0, kMin, kMax, true},
                      CountCase{"SubtractANegativePastTheTop", true, kMax, -1, kMax, true}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return info.param.name; });

TEST(SaturatingWarning, NamesTheCountTheSumAndWhatWasKept) {
    Debug::ClearCaptured();
    SaturatingAdd(2147483000, 1000, "TotalCoins");
    ASSERT_EQ(Debug::Captured().size(), 1u);
    // The message carries the caller's label, both operands and the value kept, so the lost part
    // can be worked out from the log.
    EXPECT_EQ(Debug::Captured()[0], "TotalCoins: 2147483000 + 1000 would leave the 32-bit range; kept at 2147483647");
}

}  // namespace
}  // namespace sb
