// The editor's text of a data file: every shipped data file reads and writes back byte for
// byte, and taking out any entry of its lists leaves JSON that says the same less that entry,
// put back exactly by undoing it; adding and setting keep the file's own layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "editor/model/DataText.h"
#include "support/CaseNames.h"

namespace sb::editor {
namespace {

using json = nlohmann::ordered_json;

// Binary mode keeps line endings as they are, which the byte-for-byte comparison needs. A file
// that cannot be opened reads as empty.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A text that does not parse is reported with its error and replaced by an empty object, so the
// caller still gets a DataText to work on.
DataText Parsed(const std::string& text) {
    std::string error;
    std::optional<DataText> data = DataText::Parse(text, error);
    EXPECT_TRUE(data.has_value()) << error;
    return data ? *data : *DataText::Parse("{}", error);
}

TEST(DataText, EveryShippedDataFileRoundTripsAndEachEntryComesOutAndBackExactly) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SB_SOURCE_DIR "/assets")) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const std::string original = ReadFile(entry.path());
        DataText data = Parsed(original);
        ASSERT_EQ(data.text(), original) << entry.path();
        const json whole = json::parse(original);
        // Only lists directly under a top-level object are taken apart; a file whose top level is
        // a list gets the round trip alone.
        if (!whole.is_object()) continue;
        for (auto& [key, list] : whole.items()) {
            if (!list.is_array()) continue;
            ASSERT_EQ(data.Count({key}), list.size()) << entry.path() << " " << key;
            for (size_t i = 0; i < list.size(); ++i) {
                // Each entry is taken out of the full text, since the undo below restores it
                // before the next index.
                std::optional<TextPatch> removed = data.Remove({key}, i);
                ASSERT_TRUE(removed) << entry.path() << " " << key << "[" << i << "]";
                // The expected result is worked out on the parsed JSON, apart from the text
                // editing, so it says nothing of spacing.
                json expected = whole;
                expected[key].erase(expected[key].begin() + static_cast<long>(i));
                // Asked first because parse throws on broken text, which would lose the file and
                // entry named here.
                ASSERT_TRUE(json::accept(data.text())) << entry.path() << " " << key << "[" << i << "]";
                ASSERT_EQ(json::parse(data.text()), expected) << entry.path() << " " << key << "[" << i << "]";
                ASSERT_TRUE(data.Apply(removed->Reversed()));
                ASSERT_EQ(data.text(), original) << entry.path() << " " << key << "[" << i << "]";
            }
        }
    }
    // Guards against a wrong or empty folder, where the loop would pass without testing.
    EXPECT_GT(files, 10);
}

struct LayoutCase {
    const char* name;
    const char* before;
    // A plain function pointer, so the edits must be lambdas without captures. It returns the
    // patch for the test to reverse.
    TextPatch (*edit)(DataText&);
    const char* after;
};
SB_PRINTABLE_CASE(LayoutCase)

class DataTextLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DataTextLayout, ChangesOnlyWhatTheEditTouches) {
    DataText data = Parsed(GetParam().before);
    const TextPatch patch = GetParam().edit(data);
    EXPECT_EQ(data.text(), GetParam().after);
    ASSERT_TRUE(data.Apply(patch.Reversed()));
    EXPECT_EQ(data.text(), GetParam().before);
}

// An appended entry takes the separator its list already uses: a new line and two spaces in one
// case, a single space in another. Removing the first entry also takes the comma after it, the
// last the comma before it, and the only one the spaces inside the brackets. A path is a list of
// keys, so "Title/Text.text" is one key, and setting it again replaces "A" with "B".
INSTANTIATE_TEST_SUITE_P(
    Edit, DataTextLayout,
    ::testing::Values(
        LayoutCase{"AppendOnItsOwnLine", "{\"a\": [\n  {\"x\": 1},\n  {\"x\": 2}\n]}",
                   [](DataText& d) { return *d.Append({"a"}, "{\"x\": 3}"); }, "{\"a\": [\n  {\"x\": 1},\n  {\"x\": 2},\n  {\"x\": 3}\n]}"},
        LayoutCase{"AppendOnOneLine", "{\"a\": [1, 2]}", [](DataText& d) { return *d.Append({"a"}, "3"); }, "{\"a\": [1, 2, 3]}"},
        LayoutCase{"AppendToAnEmptyList", "{\"a\": []}", [](DataText& d) { return *d.Append({"a"}, "1"); }, "{\"a\": [1]}"},
        LayoutCase{"RemoveTheFirst", "{\"a\": [1, 2, 3]}", [](DataText& d) { return *d.Remove({"a"}, 0); }, "{\"a\": [2, 3]}"},
        LayoutCase{"RemoveTheLast", "{\"a\": [\n  1,\n  2\n]}", [](DataText& d) { return *d.Remove({"a"}, 1); }, "{\"a\": [\n  1\n]}"},
        LayoutCase{"RemoveTheOnly", "{\"a\": [ 1 ]}", [](DataText& d) { return *d.Remove({"a"}, 0); }, "{\"a\": []}"},
        LayoutCase{"ReplaceAValue", "{\"a\": {\"b\": [1, 2, 3], \"c\": 4}}",
                   [](DataText& d) { return *d.Replace({"a", "b"}, "[5, 6, 7]"); }, "{\"a\": {\"b\": [5, 6, 7], \"c\": 4}}"},
        LayoutCase{"AddAMemberAfterTheLast", "{\"a\": {\"b\": 1}}",
                   [](DataText& d) { return *d.SetMember({"a"}, "Text.text", "\"HI\""); },
                   "{\"a\": {\"b\": 1, \"Text.text\": \"HI\"}}"},
        LayoutCase{"AddAMemberToAnEmptyObject", "{\"a\": {}}", [](DataText& d) { return *d.SetMember({"a"}, "k", "true"); },
                   "{\"a\": {\"k\": true}}"},
        LayoutCase{"KeysWithDotsAndSlashesStayWhole", "{\"set\": {\"Title/Text.text\": \"A\"}}",
                   [](DataText& d) { return *d.SetMember({"set"}, "Title/Text.text", "\"B\""); },
                   "{\"set\": {\"Title/Text.text\": \"B\"}}"}),
    testing::CaseName{});

TEST(DataText, RefusesWhatIsNoJsonAndPathsThatLeadNowhere) {
    std::string error;
    EXPECT_FALSE(DataText::Parse("{\"a\": [1,", error));
    EXPECT_FALSE(error.empty());
    // Here "a" has one entry, so index 1 is past its end; "b" is a number, so it takes neither an
    // entry nor a member; "c" does not exist.
    DataText data = Parsed("{\"a\": [1], \"b\": 2}");
    EXPECT_FALSE(data.Remove({"a"}, 1));
    EXPECT_FALSE(data.Append({"b"}, "3"));
    EXPECT_FALSE(data.Replace({"c"}, "3"));
    EXPECT_FALSE(data.SetMember({"b"}, "k", "3"));
    EXPECT_EQ(data.text(), "{\"a\": [1], \"b\": 2}");
}

}  // namespace
}  // namespace sb::editor
