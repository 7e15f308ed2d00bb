// The preference store: everything the game remembers between runs (coins, chosen creature
// and level, settings), as named int, float and string values in one SQLite file.
// Reads come from an in-memory index; every write is committed at once, so a killed game
// loses nothing it had written.  A write that meets another program's lock is queued and
// retried in order off the frame until it is saved or the store closes.  One copy of the
// game owns a store: a second one shows its values, keeps its changes, and lays them on
// the file (amounts added to counts, other values as it last set them) as soon as the
// first copy lets the store go.  Until Open() names a file the store lives only in memory.
#pragma once

#include <chrono>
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
    // that cannot be opened at all leaves the store in memory; a store another copy of
    // the game holds is shown, and taken over once it is free.  Each case says so.
    static void Open(const std::string& path);
    // Waits up to `waitForWrites` for the changes not yet in the file (queued behind
    // another program's lock, or kept while another copy of the game holds the store),
    // says plainly which ones could not be saved, then the store is empty and in memory.
    static constexpr std::chrono::milliseconds kWaitAtClose{10000};
    static void Close(std::chrono::milliseconds waitForWrites = kWaitAtClose);
    static size_t QueuedWrites();  // writes waiting for another program's lock
    // The file in use, or ":memory:" when values live only in memory.
    static std::string Path();
    // $XDG_DATA_HOME/silverback/prefs.db, else ~/.local/share/silverback/prefs.db; the
    // folder is created.
    static std::string DefaultPath();

    static bool HasKey(std::string_view key);
    static PrefType TypeOf(std::string_view key);

    // A key holds one type: reading it as another type gives the default.  A row of the
    // file that cannot be read (another tool wrote text where a count is kept, a blob, a
    // type of its own) is reported once when the store opens: its key is present, of type
    // None, reads give the default, and the file keeps it until the key is written.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");

    // Writing a key with another type replaces its value and type.
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // Adds to a count (coins, the rate-us counter), held at the ends of the 32-bit range;
    // returns the new count.  A second copy of the game keeps the amount added, so what
    // both copies earn adds up.
    static int32_t AddInt(std::string_view key, int32_t amount);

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
