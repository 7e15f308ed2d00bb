// The preference store: typed values and their defaults, what survives a restart (or a
// game that was killed), keys that look like SQL, and files that are not a store.
#include "platform/services/PlayerPrefs.h"

#include "platform/services/DebugLog.h"
#include "support/StoreFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace sb {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, since the buffer iterator of a stream
// that failed to open is at its end at once. Binary mode keeps the bytes exact for the comparisons
// with a moved file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed by the
// end of the statement and the next line of a test can already open the file.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs fixed SQL on a file with a connection of its own, as another program would.
void RunSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this function only; the test or recipe that called it goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // sqlite3_exec runs every statement in the string, which the recipes with two statements rely
    // on. EXPECT rather than ASSERT lets a failure still reach the close below.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class PlayerPrefsTest : public testing::StoreFolderTest {
protected:
    // A restart in one call: what is read afterwards has to come from the file. The path is
    // checked because a failed open falls back to ":memory:", which would otherwise show up only
    // as puzzling missing values.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(path_);
        ASSERT_EQ(PlayerPrefs::Path(), path_);
    }
};

TEST_F(PlayerPrefsTest, EachTypeReadsBackAndOtherTypesReadTheirDefault) {
    PlayerPrefs::Open(path_);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so the
    // plain negative literal would have a wider type.
    PlayerPrefs::SetInt("TotalCoins", -2147483647 - 1);
    PlayerPrefs::SetFloat("SetVolume", 0.1f);
    PlayerPrefs::SetString("YouTubeLink", "https://example.com/channel");

    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("SetVolume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("YouTubeLink"), "https://example.com/channel");
    EXPECT_EQ(PlayerPrefs::TypeOf("TotalCoins"), PrefType::Int);
    EXPECT_EQ(PlayerPrefs::TypeOf("SetVolume"), PrefType::Float);
    EXPECT_EQ(PlayerPrefs::TypeOf("YouTubeLink"), PrefType::String);

    // Values are not converted between types: the stored int read as a float gives the caller's
    // 7.5, not -2147483648. Without a default from the caller, a mismatch gives 0 or the empty
    // string.
    EXPECT_EQ(PlayerPrefs::GetFloat("TotalCoins", 7.5f), 7.5f);
    EXPECT_EQ(PlayerPrefs::GetString("TotalCoins", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("SetVolume", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetString("SetVolume"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("YouTubeLink"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("YouTubeLink"), 0.f);
}

TEST_F(PlayerPrefsTest, AbsentKeysReadDefaultsAndStoredZerosArePresent) {
    PlayerPrefs::Open(path_);
    EXPECT_FALSE(PlayerPrefs::HasKey("GorillaMat"));
    EXPECT_EQ(PlayerPrefs::TypeOf("GorillaMat"), PrefType::None);
    EXPECT_EQ(PlayerPrefs::GetInt("GorillaMat"), 0);
    // The caller's default wins over the built-in 0 when the key is absent.
    EXPECT_EQ(PlayerPrefs::GetInt("levelReached", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("SetVolume"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetString("YouTubeLink"), "");

    // These three values equal the built-in defaults, so a plain read could not tell them from
    // absent keys. HasKey, and reads with a different default, can.
    PlayerPrefs::SetInt("SetIntroCounter", 0);
    PlayerPrefs::SetFloat("SetVolume", 0.f);
    PlayerPrefs::SetString("YouTubeLink", "");
    Reopen();
    for (const char* key : {"SetIntroCounter", "SetVolume", "YouTubeLink"})
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    // A 5 here would mean that the stored 0 was taken for an absent key.
    EXPECT_EQ(PlayerPrefs::GetInt("SetIntroCounter", 5), 0);
    EXPECT_EQ(PlayerPrefs::GetString("YouTubeLink", "default"), "");
}

TEST_F(PlayerPrefsTest, WritingAnotherTypeReplacesValueAndTypeInTheFile) {
    PlayerPrefs::Open(path_);
    PlayerPrefs::SetInt("Count", 10);
    // The second write changes the type as well as the value. If only the value changed in the
    // file, the row would hold text under an int type and would not read back as a string after
    // the restart.
    PlayerPrefs::SetString("Count", "ten");
    Reopen();
    EXPECT_EQ(PlayerPrefs::TypeOf("Count"), PrefType::String);
    EXPECT_EQ(PlayerPrefs::GetString("Count"), "ten");
    EXPECT_EQ(PlayerPrefs::GetInt("Count", -1), -1);
    PlayerPrefs::SetFloat("Count", 2.5f);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetFloat("Count"), 2.5f);
    // Three writes under one name must leave one row, not one for each type.
    EXPECT_EQ(PlayerPrefs::Keys(), std::vector<std::string>{"Count"});
}

TEST_F(PlayerPrefsTest, ReopeningGivesBackEveryValueAndEveryDeletion) {
    PlayerPrefs::Open(path_);
    PlayerPrefs::SetInt("TotalCoins", 1500);
    PlayerPrefs::SetFloat("SetVolume", 1.f);
    PlayerPrefs::SetString("YouTubeLink", "https://example.com/c");
    // Written first and then deleted, so that the restart shows the removal itself reached the
    // file.
    PlayerPrefs::SetInt("ISFromLoadingPage", 0);
    PlayerPrefs::DeleteKey("ISFromLoadingPage");
    Reopen();
    // Keys come back sorted, not in the order of writing: TotalCoins was written first and is
    // listed second.
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"SetVolume", "TotalCoins", "YouTubeLink"}));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1500);
    EXPECT_EQ(PlayerPrefs::GetFloat("SetVolume"), 1.f);
    EXPECT_EQ(PlayerPrefs::GetString("YouTubeLink"), "https://example.com/c");

    PlayerPrefs::DeleteAll();
    // Checked twice: here for the open store, and after the restart for the file.
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    Reopen();
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
}

TEST_F(PlayerPrefsTest, OpeningAgainWithoutCloseKeepsCommittedValues) {
    PlayerPrefs::Open(path_);
    PlayerPrefs::SetInt("TotalCoins", 2000);
    // Opening over an open store must not drop what the first opening wrote, even with the same
    // path and no Close between.
    PlayerPrefs::Open(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 2000);
}

TEST_F(PlayerPrefsTest, AGameKilledAfterAWriteLosesNothing) {
    // The lambda never calls Close, so both values must have reached the file without its help.
    // The ASSERT wrapper is needed because a fatal failure inside a helper ends only the helper,
    // not the test.
    ASSERT_NO_FATAL_FAILURE(PlayThenKill([&] {
        PlayerPrefs::Open(path_);
        PlayerPrefs::SetInt("TotalCoins", 2500);
        PlayerPrefs::SetString("YouTubeLink", "kept");
        return 0;
    }));
    PlayerPrefs::Open(path_);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 2500);
    EXPECT_EQ(PlayerPrefs::GetString("YouTubeLink"), "kept");
}

TEST_F(PlayerPrefsTest, KeysAndValuesThatLookLikeSqlAreStoredVerbatim) {
    // Quotes and statement ends would break out of SQL text built by hand; %, _ and * are
    // wildcards to LIKE and GLOB. The empty key, two keys that differ only in case, and bytes
    // outside ASCII must each stay a key of their own.
    const std::vector<std::string> keys = {
        "it's",
        "\"; DROP TABLE prefs; --",
        "x'); DELETE FROM prefs; --",
        "100% _like_ *glob*",
        "",
        "SerPlayerPref",
        "serplayerpref",
        "Gorilla \xc3\xa9\xe2\x9c\x93",
    };
    PlayerPrefs::Open(path_);
    // The value carries a quote and a comment mark too: "it's" is stored with the value "it's';
    // --".
    for (const std::string& key : keys) PlayerPrefs::SetString(key, key + "'; --");
    Reopen();
    // The expected order is that of std::string, byte by byte: the empty key comes first, and
    // capitals come before small letters.
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(PlayerPrefs::Keys(), sorted);
    for (const std::string& key : keys) EXPECT_EQ(PlayerPrefs::GetString(key), key + "'; --") << key;

    // Exactly one of the eight keys may go. Were this key run as SQL, its DELETE would empty the
    // table instead of leaving seven.
    PlayerPrefs::DeleteKey("x'); DELETE FROM prefs; --");
    Reopen();
    EXPECT_EQ(PlayerPrefs::Keys().size(), keys.size() - 1);
}

// Files that are not a preference store, each made by its own recipe.
struct UnreadableFile {
    const char* name;
    // A plain function pointer, so the recipes below must be lambdas without captures.
    void (*make)(const fs::path& path);
};

// The recipes go from bytes that are no database at all, through sound databases with the wrong
// tables, to a store with overwritten pages. Each must end the same way: moved aside, with a fresh
// store in its place.
const UnreadableFile kUnreadableFiles[] = {
    {"garbage bytes", [](const fs::path& p) { WriteFile(p, std::string(3000, '\x5a') + "not a database"); }},
    {"another program's database",
     [](const fs::path& p) { RunSql(p, "CREATE TABLE scores(name TEXT, points INTEGER)"); }},
    {"a store with an extra table",
     [](const fs::path& p) {
         RunSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                   "CREATE TABLE notes(text TEXT)");
     }},
    {"damaged pages",
     [](const fs::path& p) {
         // Fills the table with key1 to key400, each a string of 200 letters, so the file holds at
         // least 80000 bytes of values and reaches well past the range overwritten below.
         RunSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                   "INSERT INTO prefs SELECT 'key' || i, 3, printf('%.200c', 'v') FROM n");
         std::string bytes = ReadFile(p);
         // Guards the loop below, which writes up to index 11999.
         ASSERT_GT(bytes.size(), 12000u);
         // The first 4096 bytes stay, so the file still begins with a proper SQLite header and the
         // damage shows only further in. The filler is the low byte of i * 7: 0 at 4096, 7 at
         // 4097, 14 at 4098.
         for (size_t i = 4096; i < 12000; ++i) bytes[i] = static_cast<char>(i * 7);
         WriteFile(p, bytes);
     }},
};

TEST_F(PlayerPrefsTest, AFileThatIsNotAStoreIsMovedAsideForAFreshOne) {
    for (const UnreadableFile& file : kUnreadableFiles) {
        SCOPED_TRACE(file.name);
        // A .corrupt file left from the round before would push this round's copy to .corrupt-2
        // and fail the name check.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file.make(path_);
        // Read before the store opens, to show later that the move kept the file byte for byte.
        const std::string original = ReadFile(path_);
        Debug::ClearCaptured();

        PlayerPrefs::Open(path_);

        const std::string movedTo = path_ + ".corrupt";
        // The whole log is compared, so a second line would fail as surely as a wrong one.
        EXPECT_EQ(Debug::Captured(), std::vector<std::string>{"Preference store " + path_ +
                                                              " was unreadable; moved it to " + movedTo +
                                                              " and started a fresh one"});
        EXPECT_EQ(ReadFile(movedTo), original);
        EXPECT_EQ(PlayerPrefs::Path(), path_);
        EXPECT_TRUE(PlayerPrefs::Keys().empty());
        PlayerPrefs::SetInt("TotalCoins", 1000);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000);
        EXPECT_EQ(Debug::Captured().size(), 1u) << "the fresh store reopens cleanly";
    }
}

TEST_F(PlayerPrefsTest, MovingAsideNeverOverwritesAnEarlierCopy) {
    for (const char* expected : {".corrupt", ".corrupt-2", ".corrupt-3"}) {
        // The fresh store of the round before is closed before its file is overwritten with new
        // garbage.
        PlayerPrefs::Close();
        WriteFile(path_, std::string("garbage ") + expected + std::string(2000, '#'));
        Debug::ClearCaptured();
        PlayerPrefs::Open(path_);
        ASSERT_EQ(Debug::Captured().size(), 1u);
        // The trailing " and" ends the name: without it, ".corrupt" would also match a line that
        // says ".corrupt-2".
        EXPECT_NE(Debug::Captured()[0].find("moved it to " + path_ + expected + " and"), std::string::npos)
            << Debug::Captured()[0];
    }
    EXPECT_EQ(ReadFile(path_ + ".corrupt").substr(0, 16), "garbage .corrupt");
    EXPECT_EQ(ReadFile(path_ + ".corrupt-2").substr(0, 18), "garbage .corrupt-2");
}

TEST_F(PlayerPrefsTest, APathThatCannotBeOpenedKeepsPreferencesInMemory) {
    WriteFile(dir_ / "a-file", "plain file");
    // A plain file stands where a parent folder is needed, so this path can neither exist nor be
    // created. The second path is an existing folder, which is no file to open.
    const std::string underAFile = (dir_ / "a-file" / "prefs.db").string();
    const std::string aFolder = dir_.string();
    for (const std::string& path : {underAFile, aFolder}) {
        SCOPED_TRACE(path);
        Debug::ClearCaptured();
        PlayerPrefs::Open(path);

        ASSERT_EQ(Debug::Captured().size(), 1u);
        const std::string line = Debug::Captured()[0];
        // Only the start and the end of the line are fixed; the reason between the brackets is
        // left open.
        EXPECT_TRUE(line.starts_with("Preference store " + path + " could not be opened (")) << line;
        EXPECT_TRUE(line.ends_with("); keeping preferences in memory")) << line;
        EXPECT_EQ(PlayerPrefs::Path(), ":memory:");
        PlayerPrefs::SetInt("TotalCoins", 1000);
        EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 1000);
    }
    EXPECT_TRUE(fs::is_directory(aFolder)) << "a folder is never moved aside";
    EXPECT_FALSE(fs::exists(aFolder + ".corrupt"));
}

TEST_F(PlayerPrefsTest, WithoutAFileTheStoreLivesInMemory) {
    // "never opened" is just a label: that round calls no Open at all and uses the store straight
    // after Close.
    for (const char* opening : {"never opened", ":memory:"}) {
        SCOPED_TRACE(opening);
        PlayerPrefs::Close();
        if (std::string(opening) == ":memory:") PlayerPrefs::Open(":memory:");
        EXPECT_EQ(PlayerPrefs::Path(), ":memory:");
        PlayerPrefs::SetInt("Count", 3);
        EXPECT_EQ(PlayerPrefs::GetInt("Count"), 3);
        // Close drops values held in memory, which also gives the second round an empty store.
        PlayerPrefs::Close();
        EXPECT_FALSE(PlayerPrefs::HasKey("Count"));
    }
    // Memory is the expected place here, so nothing is logged, unlike the fallback from a path
    // that fails to open.
    EXPECT_TRUE(Debug::Captured().empty());
    EXPECT_TRUE(fs::is_empty(dir_));
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied because the pointer from getenv may not survive the setenv that
    // follows. The name is kept as a pointer, so it must outlive this object; a literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value removes the variable for the test instead of setting it to an empty one.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was not set before, so it is removed again rather than
    // left as an empty string.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(PlayerPrefsTest, DefaultPathFollowsTheXdgDataFolder) {
    const std::string xdg = (dir_ / "xdg").string();
    const std::string home = (dir_ / "home").string();
    struct Case { const char* xdgValue; std::string expected; };
    // A relative XDG_DATA_HOME is ignored, as if it were unset, and the path falls back to the
    // folder under HOME.
    const Case cases[] = {
        {xdg.c_str(), xdg + "/silverback/prefs.db"},
        {nullptr, home + "/.local/share/silverback/prefs.db"},
        {"relative/data", home + "/.local/share/silverback/prefs.db"},
    };
    // Set for every case, so the fallback paths land in the test's folder and not in the real
    // home.
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const Case& c : cases) {
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgValue);
        EXPECT_EQ(PlayerPrefs::DefaultPath(), c.expected);
        // The test makes neither the xdg nor the home folder itself, so DefaultPath has to create
        // the whole chain.
        EXPECT_TRUE(fs::is_directory(fs::path(c.expected).parent_path()));
    }
}

}  // namespace
}  // namespace sb
