/*
 * Checks the text format of a replay in both directions, and the escaping and store snapshots it
 * relies on. Recordings are built as strings and passed to Read, which gives back either a replay
 * or an error that starts with the file name and a byte offset. Damaged texts run through one
 * parameterised test that checks both the offset and the wording. The store tests work on
 * PlayerPrefs directly, without a replay file.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/replay/ReplayFile.h"
#include "platform/replay/StoreText.h"
#include "support/CaseNames.h"

namespace sb::replay {
namespace {

constexpr const char* kGame = "Silverback 9.9";

// With the default header the body starts at byte 68: 20 for the format line, 20 for the game
// line, 7 for the seed, 15 for the screen and 6 for "begin". The damage cases count on this, so
// changing the default header changes their offsets.
std::string Recording(const std::string& body, const std::string& header = "seed 7\nscreen 800 600\n") {
    return std::string("silverback-replay 1\ngame ") + kGame + "\n" + header + "begin\n" + body;
}

TEST(ReplayFile, WrittenHeaderReadsBack) {
    Header h;
    h.game = kGame;
    h.seed = 42;
    h.screenWidth = 1920;
    h.screenHeight = 1080;
    h.firstScene = "Boot";
    // Values of every type are held as text. The last entry has a space in its key and quotes and
    // a line break in its value, which must be escaped to fit a format made of lines.
    h.store = {{PrefType::Int, "TotalCoins", "1500"},
               {PrefType::Float, "SetVolume", "1"},
               {PrefType::String, "odd key", "two words \"quoted\"\n"}};
    std::ostringstream out;
    WriteHeader(out, h);
    std::string frame;
    AppendFrameLine(frame, 1.0f / 60.0f);
    // An input is written before the frame that consumes it, so it comes back as step 0 and the
    // frame as step 1.
    out << "key W down\n" << frame;

    ReadResult read = Read("s.sbr", out.str(), kGame);
    ASSERT_TRUE(read.replay) << read.error;
    const Header& back = read.replay->header;
    EXPECT_EQ(back.seed, 42u);
    EXPECT_EQ(back.screenWidth, 1920);
    EXPECT_EQ(back.screenHeight, 1080);
    EXPECT_EQ(back.firstScene, "Boot");
    ASSERT_EQ(back.store.size(), 3u);
    EXPECT_EQ(back.store[2].key, "odd key");
    EXPECT_EQ(back.store[2].text, "two words \"quoted\"\n");
    ASSERT_EQ(read.replay->steps.size(), 2u);
    EXPECT_EQ(read.replay->steps[0].line, "key W down");
    EXPECT_EQ(read.replay->steps[1].delta, 1.0f / 60.0f);  // exact: the step is written to round-trip
}

TEST(ReplayFile, InputsNoFrameConsumedAreDropped) {
    // The press has no frame after it, so only the key and the frame remain.
    ReadResult read = Read("s.sbr", Recording("key W down\nframe 0.5\npress Attack1\n"), kGame);
    ASSERT_TRUE(read.replay) << read.error;
    ASSERT_EQ(read.replay->steps.size(), 2u);
    EXPECT_EQ(read.replay->steps.back().kind, Step::Kind::Frame);
}

TEST(ReplayFile, ALineCutShortByAKillIsLeftOut) {
    // The last line has no line break, so its number may be incomplete and the line is dropped.
    // That leaves the key without a frame to consume it, so it goes too and one step remains.
    ReadResult read = Read("s.sbr", Recording("frame 0.5\nkey W down\nframe 0.2"), kGame);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->steps.size(), 1u);
}

struct DamageCase {
    const char* name;
    std::string text;
    std::string error;  // what the message must hold, after "s.sbr:OFFSET: "
    std::size_t offset;
};

// GoogleTest finds this by the type's namespace and prints the case's name in place of the whole
// struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// Supplies a valid first line of 20 bytes, so the damage lies in the header after it.
std::string Header1(const std::string& rest) { return std::string("silverback-replay 1\n") + rest; }

class DamagedReplay : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedReplay, IsRefusedNamingWhere) {
    const DamageCase& c = GetParam();
    ReadResult read = Read("s.sbr", c.text, kGame);
    EXPECT_FALSE(read.replay);
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // message begins with the file name and offset.
    EXPECT_EQ(read.error.rfind("s.sbr:" + std::to_string(c.offset) + ": ", 0), 0u) << read.error;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
}

// The offset is where the offending line starts, not the bad word in it. After the format and game
// lines that is 40. When something is absent, it is where the reader noticed: 27 is the "begin"
// line reached without a game, and 40 in HeaderNeverEnds is the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedReplay,
    ::testing::Values(
        DamageCase{"Empty", "", "not a Silverback replay", 0},
        DamageCase{"NotAReplay", "PNG\n", "not a Silverback replay", 0},
        DamageCase{"NewerFormat", "silverback-replay 2\n", "this game reads format 1", 0},
        DamageCase{"OtherGameVersion", Header1("game Silverback 0.0\nbegin\n"), "recorded by Silverback 0.0", 20},
        DamageCase{"NoGameLine", Header1("seed 3\nbegin\n"), "does not say which game", 27},
        DamageCase{"HeaderNeverEnds", Header1("game Silverback 9.9\n"), "no \"begin\"", 40},
        DamageCase{"SeedNotANumber", Header1("game Silverback 9.9\nseed lots\nbegin\n"), "seed is not a number", 40},
        DamageCase{"ScreenTooLarge", Header1("game Silverback 9.9\nscreen 99999 10\nbegin\n"), "screen size", 40},
        DamageCase{"StoredIntTooWide", Header1("game Silverback 9.9\nstore int Coins 9999999999\nbegin\n"),
                   "32-bit", 40},
        DamageCase{"BadEscape", Header1("game Silverback 9.9\nstore string K \\x4\nbegin\n"), "badly escaped", 40},
        DamageCase{"FrameNotFinite", Recording("frame nan\n"), "seconds from 0 to 10", 68},
        DamageCase{"FrameNegative", Recording("frame -1\n"), "seconds from 0 to 10", 68},
        DamageCase{"ScreenshotIsNoInput", Recording("screenshot /tmp/x.png\nframe 0.1\n"), "not an input", 68},
        DamageCase{"ExpectIsNoInput", Recording("expect scene Boot\nframe 0.1\n"), "not an input", 68},
        DamageCase{"UnterminatedQuote", Recording("key \"W down\nframe 0.1\n"), "quote", 68},
        DamageCase{"ControlBytes", Recording("key W\x1b[2J down\nframe 0.1\n"), "control characters", 68},
        DamageCase{"LineTooLong", Recording("set A.b \"" + std::string(5000, 'x') + "\"\nframe 0.1\n"), "too long",
                   68}),
    ::sb::testing::CaseName{});

TEST(StoreText, EveryByteSurvivesEscaping) {
    std::string all;
    // The counter is an int because an 8-bit type could never reach 256 and the loop would not
    // end.
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    const std::string escaped = Escape(all);
    EXPECT_EQ(escaped.find_first_of(" \n\r\t\"\\", 0), escaped.find('\\'));  // only escapes start with '\'
    std::string back;
    ASSERT_TRUE(Unescape(escaped, back));
    EXPECT_EQ(back, all);
}

TEST(StoreText, AStoreRestoresFromItsSnapshot) {
    PlayerPrefs::Open(":memory:");
    PlayerPrefs::SetInt("TotalCoins", -7);
    PlayerPrefs::SetFloat("SetVolume", 0.1f);
    PlayerPrefs::SetString("Name", "a b\tc");
    const std::vector<StoredValue> snapshot = SnapshotStore();
    // The store is emptied and given a key the snapshot lacks, so the test can tell replacing the
    // contents from merely adding to them.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("Stray", 1);

    RestoreStore(snapshot);
    // Restoring must keep the same store open and change only its contents.
    EXPECT_EQ(PlayerPrefs::Path(), ":memory:");
    EXPECT_FALSE(PlayerPrefs::HasKey("Stray"));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), -7);
    // Compared exactly, because a float must come through its text form without losing a bit.
    EXPECT_EQ(PlayerPrefs::GetFloat("SetVolume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "a b\tc");
}

}  // namespace
}  // namespace sb::replay
