#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace sb {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    auto parsed = ParseCommandLine({"--headless", "--prefs", ":memory:", "--scene", "MainMenu",
                                    "--seed", "42", "--frames", "10", "--script", "a.sb",
                                    "--screenshot", "s.png", "--attract", "--shadows", "high"});
    ASSERT_EQ(parsed.error, "");
    const CommandLine& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.attract);
    EXPECT_EQ(o.prefsPath, ":memory:");
    EXPECT_EQ(o.scene, "MainMenu");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.script, "a.sb");
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.shadows, "high");
}

TEST(CommandLine, ExplainsBadArguments) {
    struct Case { std::vector<std::string> args; std::string error; };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--prefs"}, "--prefs needs a value"},
        {{"--seed", "x1"}, "--seed needs a whole number, got 'x1'"},
        {{"--frames", "-3"}, "--frames needs a whole number, got '-3'"},
        {{"--shadows", "ultra"}, "--shadows needs off, low or high, got 'ultra'"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

}  // namespace
}  // namespace sb
