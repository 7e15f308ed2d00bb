// Opening links: which ones are accepted, and that the desktop opener gets the link as one
// argument with no shell in between and leaves no zombie behind.
#include "platform/services/Application.h"

#include "platform/services/DebugLog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace sb {
namespace {

namespace fs = std::filesystem;

class ApplicationTest : public ::testing::Test {
protected:
    // The opener switch, the list of links and the captured lines are static and outlive a test,
    // so each test starts by clearing them. With the opener off, an accepted link is noted but no
    // process is started.
    void SetUp() override {
        Application::SetDesktopOpener(false);
        Application::ClearOpenedLinks();
        Debug::ClearCaptured();
    }
    void TearDown() override {
        Application::SetDesktopOpener(false);
        Application::ClearOpenedLinks();
    }
};

// An accepted link is noted unchanged and logs nothing; a refused one is not noted and logs
// exactly one line.
TEST_F(ApplicationTest, OnlyWebLinksAreOpened) {
    struct Case { std::string url; bool accepted; };
    // The scheme must be lower-case http or https with something after it, and blanks and control
    // bytes, 0x7f included, are refused. Shell characters are accepted. The explicit length 22 (20
    // characters, the zero byte and the x) matters: without it the string would end at the zero
    // byte and be an acceptable link.
    const Case cases[] = {
        {"http://example.com", true},
        {"https://play.google.com/store/apps/details?id=com.example.gorilla", true},
        {"https://example.com/a?b=1&c=$(x);d|e'f\"g`h`", true},
        {"ftp://example.com/file", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {" https://example.com", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\t", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://example.com/\x7f", false},
        {"HTTPS://example.com", false},
        {"httpx://example.com", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.url));
        Application::ClearOpenedLinks();
        Debug::ClearCaptured();
        Application::OpenURL(c.url);
        if (c.accepted) {
            EXPECT_EQ(Application::OpenedLinks(), std::vector<std::string>{c.url});
            EXPECT_TRUE(Debug::Captured().empty());
        } else {
            EXPECT_TRUE(Application::OpenedLinks().empty());
            ASSERT_EQ(Debug::Captured().size(), 1u);
            EXPECT_TRUE(Debug::Captured()[0].starts_with("Refused to open link: ")) << Debug::Captured()[0];
        }
    }
}

// DebugLogTest shows that captured lines keep raw bytes, so the escapes seen here were put in when
// the message was made, not when it was printed.
TEST_F(ApplicationTest, RefusalLogShowsControlCharactersEscaped) {
    Application::OpenURL("ftp://a b");
    Application::OpenURL("https://x/\n\x1b[2J");
    EXPECT_EQ(Debug::Captured(), (std::vector<std::string>{"Refused to open link: ftp://a b",
                                                           "Refused to open link: https://x/\\x0a\\x1b[2J"}));
}

// Puts a stand-in xdg-open first on PATH; it writes its argument count and first argument
// to a numbered file in the test's folder.
class DesktopOpenerTest : public ApplicationTest {
protected:
    // The opener is switched on last, once the script is in place and PATH leads to it.
    void SetUp() override {
        ApplicationTest::SetUp();
        std::string pattern = (fs::path(::testing::TempDir()) / "opener-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so the folder is read from pattern
        // only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        const fs::path opener = dir_ / "xdg-open";
        // The script writes to tmp.$$ and then renames, so a call file is complete as soon as
        // Calls can see it. The process id in the name keeps two scripts apart that counted the
        // same number at the same time. The stream is a temporary and closes at the end of this
        // statement, before the script can be run.
        std::ofstream(opener) << "#!/bin/sh\n"
                                 "cd \"$(dirname \"$0\")\"\n"
                                 "n=$(ls | grep -c '^call')\n"
                                 "printf '%s\\n%s' \"$#\" \"$1\" > tmp.$$ && mv tmp.$$ call$n.$$\n";
        fs::permissions(opener, fs::perms::owner_all);
        // The old folders stay on PATH behind the new one, because the script itself needs ls,
        // grep, dirname and mv. An unset PATH is treated as empty.
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
        Application::SetDesktopOpener(true);
    }
    void TearDown() override {
        setenv("PATH", oldPath_.c_str(), 1);
        ApplicationTest::TearDown();
        fs::remove_all(dir_);
    }

    // The folder is listed in no particular order, so callers should rely on the number of calls,
    // or on the text when there is just one.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (!entry.path().filename().string().starts_with("call")) continue;
            std::ifstream in(entry.path());
            calls.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return calls;
    }

    // Polls (bounded) until the condition holds; each round is a later call that reaps.
    template <typename Condition>
    bool Eventually(Condition condition) {
        // At most 500 rounds of 10 ms, about five seconds. The text is refused as a link, so
        // polling starts no opener and adds nothing to OpenedLinks.
        for (int round = 0; round < 500; ++round) {
            Application::OpenURL("not a link");
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    fs::path dir_;
    std::string oldPath_;
};

// Children of this process that have exited and were not waited for.
int ZombieChildren() {
    int zombies = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Only the folders in /proc whose names are all digits are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(entry.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The process name stands in parentheses and may itself hold blanks or a ')', so reading
        // starts after the last one: from "12 (a) b) Z 34" it takes state Z and parent 34. A
        // process that ended since the listing gives an empty text and is passed over.
        const size_t afterName = stat.rfind(')');
        if (afterName == std::string::npos) continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(stat.c_str() + afterName + 1, " %c %d", &state, &parent) == 2 && parent == getpid() &&
            state == 'Z')
            ++zombies;
    }
    return zombies;
}

TEST_F(DesktopOpenerTest, TheLinkReachesTheOpenerAsOneUntouchedArgument) {
    // ${IFS} stands where a shell would need a blank, since a link with a real blank is refused.
    // The expected text is the argument count, 1, and then the link character for character.
    const std::string link = "https://example.com/a?b=1&c=$(touch${IFS}pwned);touch${IFS}pwned2|`id`'\"";
    Application::OpenURL(link);
    ASSERT_TRUE(Eventually([&] { return Calls().size() == 1; }));
    EXPECT_EQ(Calls()[0], "1\n" + link);
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
    EXPECT_FALSE(fs::exists(dir_ / "pwned2"));
}

TEST_F(DesktopOpenerTest, FinishedOpenersAreReapedOnLaterCalls) {
    for (int i = 0; i < 5; ++i) Application::OpenURL("https://example.com/" + std::to_string(i));
    EXPECT_EQ(Application::OpenedLinks().size(), 5u) << "opening waits for no opener";
    // Both halves are needed: before any opener has finished there are no zombies either, so a
    // count of zero means something only once all five have written their files.
    EXPECT_TRUE(Eventually([&] { return Calls().size() == 5 && ZombieChildren() == 0; }))
        << Calls().size() << " openers ran, " << ZombieChildren() << " left as zombies";
}

TEST_F(DesktopOpenerTest, OutsideWindowModeNothingIsStarted) {
    Application::SetDesktopOpener(false);
    Application::OpenURL("https://example.com/");
    // Gives an opener started by mistake time to leave its file.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Application::OpenedLinks(), std::vector<std::string>{"https://example.com/"});
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

// The second failure is logged too but does not replace the first. Recent(2) lists the older line
// first, so entry 0 is the first failure. The failure is static, hence the reset before and after.
TEST(ContentFailure, TheFirstFailureIsKeptAndLoggedAsAnError) {
    Application::ResetContentFailure();
    Debug::ClearCaptured();
    const Debug::Level before = Debug::StderrLevel();
    // Keeps the two expected errors out of the test's own output; the level is put back right
    // after them.
    Debug::SetStderrLevel(Debug::Level::Silent);
    Application::FailContent("levels/a.json: cannot read the level file");
    Application::FailContent("levels/b.json: cannot read the level file");
    Debug::SetStderrLevel(before);
    EXPECT_EQ(Application::ContentFailure(), "levels/a.json: cannot read the level file");
    const auto recent = Debug::Recent(2);
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0].level, Debug::Level::Error);
    EXPECT_EQ(recent[0].text, "levels/a.json: cannot read the level file");
    Application::ResetContentFailure();
    EXPECT_TRUE(Application::ContentFailure().empty());
}

}  // namespace
}  // namespace sb
