// A second copy's changes laid on what the file holds when the store is free: amounts
// added to counts add up with the other copy's, other changes are the last one made.
#include "platform/services/KeptChanges.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "support/CaseNames.h"

namespace sb {
namespace {

// One situation: the changes made in the second copy, the values it finds in the file, and what
// must be there afterwards.
struct LayCase {
    const char* name;
    std::function<void(KeptChanges&)> changes;
    PrefIndex file;      // what the first copy left
    PrefIndex expected;  // what the file holds once the changes are laid on it
};
void PrintTo(const LayCase& c, std::ostream* os) { *os << c.name; }

class LaidOnTheFile : public ::testing::TestWithParam<LayCase> {};

TEST_P(LaidOnTheFile, GivesWhatBothCopiesDid) {
    const LayCase& c = GetParam();
    KeptChanges kept;
    c.changes(kept);
    // Worked on as a copy, because ApplyTo changes the values in place and the case itself is
    // const.
    PrefIndex values = c.file;
    kept.ApplyTo(values);
    // The loop below walks the expected keys alone, so a key that should have been removed is
    // caught by this size check.
    ASSERT_EQ(values.size(), c.expected.size());
    for (const auto& [key, value] : c.expected) {
        ASSERT_TRUE(values.contains(key)) << key;
        EXPECT_EQ(ValueText(values.at(key)), ValueText(value)) << key;
        // The type is checked besides the text, so a count that turned from an int into a float
        // fails even if both print alike.
        EXPECT_EQ(TypeOfValue(values.at(key)), TypeOfValue(value)) << key;
    }
}

// Amounts are summed and laid on the file's count: 500 + 4500 on 3000 gives 8000. A set or a
// removal cuts the link to the file, so an amount after it builds on the new value: set to 10 and
// add 1 is 11, whatever the file held, and a removal followed by 2 is 2, not 6. Removing
// everything also forgets amounts added before it, so the 7 is lost and 500 remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaidOnTheFile,
    ::testing::Values(
        LayCase{"amounts_add_to_the_other_copys_coins",
                [](KeptChanges& k) { k.Add("TotalCoins", 500), k.Add("TotalCoins", 4500); },
                {{"TotalCoins", 3000}}, {{"TotalCoins", 8000}}},
        LayCase{"an_amount_on_an_absent_count_counts_from_nothing", [](KeptChanges& k) { k.Add("Count", 1); }, {},
                {{"Count", 1}}},
        LayCase{"an_amount_on_text_counts_from_nothing_as_the_game_reads_it",
                [](KeptChanges& k) { k.Add("TotalCoins", 500); }, {{"TotalCoins", std::string("lots")}},
                {{"TotalCoins", 500}}},
        LayCase{"the_sum_is_held_at_the_end_of_the_range", [](KeptChanges& k) { k.Add("TotalCoins", INT_MAX); },
                {{"TotalCoins", 10}}, {{"TotalCoins", INT_MAX}}},
        LayCase{"a_setting_is_the_last_one_made", [](KeptChanges& k) { k.Set("SetVolume", 1.f), k.Set("SetVolume", 0.f); },
                {{"SetVolume", 1.f}, {"CarIndex", 3}}, {{"SetVolume", 0.f}, {"CarIndex", 3}}},
        LayCase{"an_amount_after_a_set_adds_to_it", [](KeptChanges& k) { k.Set("Count", 10), k.Add("Count", 1); },
                {{"Count", 4}}, {{"Count", 11}}},
        LayCase{"a_set_after_an_amount_wins", [](KeptChanges& k) { k.Add("Count", 1), k.Set("Count", 50); },
                {{"Count", 4}}, {{"Count", 50}}},
        LayCase{"a_removal_then_an_amount_counts_from_nothing", [](KeptChanges& k) { k.Remove("Count"), k.Add("Count", 2); },
                {{"Count", 4}}, {{"Count", 2}}},
        LayCase{"a_removal_removes", [](KeptChanges& k) { k.Remove("ISFromLoadingPage"); },
                {{"ISFromLoadingPage", 0}, {"CarIndex", 3}}, {{"CarIndex", 3}}},
        LayCase{"removing_all_then_adding_leaves_only_the_amount",
                [](KeptChanges& k) { k.Add("TotalCoins", 7), k.RemoveAll(), k.Add("TotalCoins", 500); },
                {{"TotalCoins", 3000}, {"CarIndex", 3}}, {{"TotalCoins", 500}}}),
    testing::CaseName{});

// The changes are made in one order and described in another, sorted by key. An amount is shown
// with its sign and the total this copy sees, here the 6000 handed in, while a set value and a
// removal stand alone.
TEST(KeptChanges, DescribesEachChangeWithWhatThisCopyShows) {
    KeptChanges kept;
    EXPECT_TRUE(kept.Empty());
    kept.Add("TotalCoins", 5000);
    kept.Set("GorillaMat", 2);
    kept.Remove("CarIndex");
    EXPECT_FALSE(kept.Empty());
    EXPECT_EQ(kept.Describe({{"TotalCoins", 6000}}),
              (std::vector<std::string>{"the removal of \"CarIndex\"", "\"GorillaMat\" = 2", "\"TotalCoins\" +5000 (6000 in this copy)"}));
    // Clearing forgets the changes themselves, so nothing is left to lay on a file afterwards.
    kept.Clear();
    EXPECT_TRUE(kept.Empty());
}

}  // namespace
}  // namespace sb
