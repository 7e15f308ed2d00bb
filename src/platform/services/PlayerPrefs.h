// The preference store: everything the game remembers between runs (coins, chosen creature
// and level, settings), as named int, float and string values in one SQLite file.
// Reads come from an in-memory index; every write is committed at once, so a killed game
// loses nothing it had written.  A write that meets another program's lock is queued and
// retried in order off the frame (a write that finally fails is an error line).  One copy
// of the game owns a store: a second one shows its values but keeps its changes in memory.
// Until Open() names a file the store lives only in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

enum class PrefType { None, Int, Float, String };

class PlayerPrefs {
public:
    // ":memory:" gives a throw-away store.  A file that is not a preference store (or fails
    // its integrity check) is moved aside to PATH.corrupt (or .corrupt-2, ...) and a fresh
    // one starts; a store that can be read but not written (a read-only folder, a full
    // disk) gives its values to this session, which keeps its changes in memory; a path
    // that cannot be opened at all leaves the store in memory.  Each case says so.
    static void Open(const std::string& path);
    // Finishes queued writes (each gives up after 30 s), then the store is empty and in
    // memory again.
    static void Close();
    static size_t QueuedWrites();  // writes waiting for another program's lock
    // The file in use, or ":memory:" when values live only in memory.
    static std::string Path();
    // $XDG_DATA_HOME/silverback/prefs.db, else ~/.local/share/silverback/prefs.db; the
    // folder is created.
    static std::string DefaultPath();

    static bool HasKey(std::string_view key);
    static PrefType TypeOf(std::string_view key);

    // A key holds one type: reading it as another type gives the default.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");

    // Writing a key with another type replaces its value and type.
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static std::vector<std::string> Keys();  // sorted

    // A stand-in store: the player's values are set aside, untouched in memory and
    // on disk, and the game reads and writes an empty throw-away store until
    // EndStandIn() brings them back as they were (a recorded level watched again
    // pays nothing twice).  Open and Close end a stand-in first.
    static void BeginStandIn();
    static void EndStandIn();
    static bool InStandIn();
};

}  // namespace sb
