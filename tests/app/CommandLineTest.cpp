/*
 * Checks the command line parser by handing it argument lists and reading back the options or the
 * error text. Parsing returns both in one value, with an empty error meaning success, so no test
 * needs to catch anything or start the program. The last test ties the parser to the help text.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace sb {
namespace {

// Every value differs from the others, so one stored in the wrong field would be noticed.
TEST(CommandLine, ReadsEveryOption) {
    auto parsed = ParseCommandLine({"--headless", "--prefs", ":memory:", "--scene", "MainMenu",
                                    "--seed", "42", "--frames", "10", "--script", "a.sb",
                                    "--screenshot", "s.png", "--attract"});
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
}

// Each case has one mistake, and the message must name the option at fault. A minus sign counts as
// a bad number: "-3" is refused just like "x1".
TEST(CommandLine, ExplainsBadArguments) {
    struct Case { std::vector<std::string> args; std::string error; };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--prefs"}, "--prefs needs a value"},
        {{"--seed", "x1"}, "--seed needs a whole number, got 'x1'"},
        {{"--frames", "-3"}, "--frames needs a whole number, got '-3'"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

TEST(CommandLine, ReadsTheLogAndDataOptions) {
    auto parsed = ParseCommandLine({"--verbose", "--data", "/opt/sb"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.verbose);
    EXPECT_FALSE(parsed.options.quiet);
    EXPECT_EQ(parsed.options.dataDir, "/opt/sb");
    EXPECT_TRUE(ParseCommandLine({"--quiet"}).options.quiet);
    // The order on the command line does not change the wording of this message: --quiet comes
    // first here but is named second.
    EXPECT_EQ(ParseCommandLine({"--quiet", "--verbose"}).error, "--verbose and --quiet do not go together");
    EXPECT_EQ(ParseCommandLine({"--data"}).error, "--data needs a value");
}

// Every option the parser takes is in --help.
TEST(CommandLine, TheHelpNamesEveryOption) {
    // An option added to the parser has to be added to this list by hand to be covered.
    const std::string help = UsageText();
    for (const char* option : {"--help", "--version", "--headless", "--attract", "--script", "--prefs", "--data",
                               "--scene", "--seed", "--frames", "--screenshot", "--verbose", "--quiet"}) {
        // The space after the name stops a longer option that begins the same way from counting as
        // a match.
        EXPECT_NE(help.find(std::string(option) + " "), std::string::npos) << option;
        // The "1" serves as the value for options that need one. For the others it may cause a
        // different error, which is fine: only "unknown option" followed by this name fails the
        // check.
        EXPECT_EQ(ParseCommandLine({option, "1"}).error.find("unknown option '" + std::string(option)), std::string::npos)
            << option;
    }
}

}  // namespace
}  // namespace sb
