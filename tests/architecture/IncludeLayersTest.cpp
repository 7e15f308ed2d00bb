// The tree keeps to the build's layers: no file includes from a layer its own does not use,
// and no folders of one layer include each other in a circle.  A small tree of files shows
// that the checks catch each kind of fault and name the place.
#include "architecture/IncludeLayers.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace sb::architecture {
namespace {
namespace fs = std::filesystem;

// One text per list lets a failed comparison show all the messages at once; an empty list gives an
// empty text.
std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST(IncludeLayers, TheTreeIncludesOnlyFromTheLayersEachLayerUses) {
    std::ifstream table(SB_LAYERS_FILE);
    // Without this stop, a missing table would give no layers, and both checks would pass having
    // looked at nothing. The lower bound on the number of layers guards against the same for a
    // table that is nearly empty.
    ASSERT_TRUE(table) << "no layer table at " << SB_LAYERS_FILE;
    std::vector<std::string> errors;
    const std::vector<Layer> layers = ReadLayers(table, errors);
    ASSERT_TRUE(errors.empty()) << Lines(errors);
    ASSERT_GE(layers.size(), 10u);
    const std::vector<std::string> against = IncludesAgainstLayers(SB_SOURCE_DIR, layers);
    EXPECT_TRUE(against.empty()) << Lines(against);
    const std::vector<std::string> circles = FolderCircles(SB_SOURCE_DIR, layers);
    EXPECT_TRUE(circles.empty()) << Lines(circles);
}

// low <- mid <- top, and side beside mid; mid has two folders.
constexpr const char* kTable =
    "# layer folders uses\n"
    "low src/low\n"
    "mid src/mid/a,src/mid/b low\n"
    "side src/side low\n"
    "top top mid,side\n";

// The files are added to the small tree that every case shares; the two lists hold the exact
// messages expected from the two checks.
struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;  // path, contents
    std::vector<std::string> againstLayers;
    std::vector<std::string> circles;
};
SB_PRINTABLE_CASE(Case)

class SmallTree : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // The process id and the case name keep tests that run at the same time out of each
        // other's folders.
        root_ = fs::temp_directory_path() /
                ("sb_layers_" + std::to_string(::getpid()) + "_" + std::string(GetParam().name));
        // Files left by an earlier run would be read as sources of this tree and could add
        // messages.
        fs::remove_all(root_);
        // These files break no rule by themselves, so whatever a case reports comes from the files
        // it adds. The <vector> line is not a quoted include and is passed over.
        const std::vector<std::pair<const char*, const char*>> always = {
            {"src/low/Low.h", "#pragma once\n"},
            {"src/mid/a/A.h", "#pragma once\n#include \"low/Low.h\"\n"},
            {"src/mid/b/B.h", "#pragma once\n"},
            {"src/side/Side.h", "#pragma once\n"},
            {"top/Top.cpp", "#include \"mid/a/A.h\"\n#include \"side/Side.h\"\n#include <vector>\n"},
        };
        // The case's files come second, so one with the same path replaces the shared file.
        for (const auto& [path, text] : always) Write(path, text);
        for (const auto& [path, text] : GetParam().files) Write(path, text);
        std::stringstream table(kTable);
        std::vector<std::string> errors;
        layers_ = ReadLayers(table, errors);
        ASSERT_TRUE(errors.empty()) << Lines(errors);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const char* path, const char* text) {
        fs::create_directories((root_ / path).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before the checks read it. It does not create folders, hence the step
        // before.
        std::ofstream(root_ / path) << text;
    }

    fs::path root_;
    std::vector<Layer> layers_;
};

// Both checks run for every case, so a case made for one also shows that the other stays silent.
TEST_P(SmallTree, FindsEachIncludeAgainstTheLayersAndEachCircle) {
    EXPECT_EQ(Lines(IncludesAgainstLayers(root_, layers_)), Lines(GetParam().againstLayers));
    EXPECT_EQ(Lines(FolderCircles(root_, layers_)), Lines(GetParam().circles));
}

const Case kCases[] = {
    {"DownwardOnly", {}, {}, {}},
    {"UpwardInclude",
     {{"src/low/Up.cpp", "// a comment\n#include \"low/Low.h\"\n  #  include \"mid/a/A.h\"\n"}},
     {"src/low/Up.cpp:3: layer low includes \"mid/a/A.h\" of layer mid, which it does not use (low uses none)"},
     {}},
    {"SiblingLayer",
     {{"src/side/Peek.h", "#include \"mid/b/B.h\"\n"}},
     {"src/side/Peek.h:1: layer side includes \"mid/b/B.h\" of layer mid, which it does not use (side uses low)"},
     {}},
    {"RelativePath",
     {{"src/low/Sneak.cpp", "#include \"../side/Side.h\"\n"}},
     {"src/low/Sneak.cpp:1: layer low includes \"../side/Side.h\" of layer side, which it does not use (low uses none)"},
     {}},
    {"ThroughALayerBetween", {{"top/Deep.cpp", "#include \"low/Low.h\"\n"}}, {}, {}},
    {"UnknownFileIgnored", {{"src/low/Gen.cpp", "#include \"generated/Version.h\"\n"}}, {}, {}},
    {"FoldersInACircle",
     {{"src/mid/b/Back.cpp", "#include \"mid/a/A.h\"\n"}, {"src/mid/a/Forth.cpp", "\n#include \"mid/b/B.h\"\n"}},
     {},
     {"folders of layer mid include each other: \n"
      "  src/mid/a -> src/mid/b (src/mid/a/Forth.cpp:2)\n"
      "  src/mid/b -> src/mid/a (src/mid/b/Back.cpp:1)"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SmallTree, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The good first line must survive the two bad ones: one has too few words, the other a fourth
// word.
TEST(IncludeLayers, ATableLineWithoutFoldersIsAnError) {
    std::stringstream table("low src/low\nbroken\nx a b c\n");
    std::vector<std::string> errors;
    const std::vector<Layer> layers = ReadLayers(table, errors);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(Lines(errors), "line 2 is not \"NAME FOLDERS [USES]\": broken\nline 3 is not \"NAME FOLDERS [USES]\": x a b c\n");
}

}  // namespace
}  // namespace sb::architecture
