// The preference store's SQLite file, as PlayerPrefs uses it: opening (a damaged file is
// reported so it can be moved aside), loading its rows into an index, the lock that lets
// one copy of the game own it, and writes, one at a time or all together.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/PrefValue.h"

namespace sb::prefsfile {

// close_v2 finishes closing once the last statement is finalized, whatever the order.
struct DbCloser {
    void operator()(sqlite3* db) const;
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct Connection {
    DbHandle db;
    Statement save;
    Statement remove;
    Statement removeAll;
};

// A change for the file; it waits its turn when it meets another program's lock.
struct PendingWrite {
    enum class Kind { Save, Remove, RemoveAll } kind;
    std::string key;
    PrefValue value;
    std::string change;  // for the message if it never reaches the file
};
PendingWrite SaveOf(std::string_view key, const PrefValue& value);
PendingWrite RemovalOf(std::string_view key);
PendingWrite RemovalOfAll();
// The writes that put `values` for `keys` into the file (a key `values` lacks is removed).
std::vector<PendingWrite> WritesFor(const PrefIndex& values, const std::vector<std::string>& keys, bool removeAll);

// One copy of the game per store: a second one would overwrite the first one's counts.
// An advisory lock on PATH.lock, released by the system however the game ends.
struct CopyLock {
    int fd = -1;
    CopyLock() = default;
    CopyLock(CopyLock&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    CopyLock& operator=(CopyLock&& other) noexcept {
        if (this != &other) {
            Release();
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }
    ~CopyLock() { Release(); }
    void Release();
};

// What a store file held when it was read, and what the player should hear about it.
struct Loaded {
    PrefIndex values;
    std::vector<std::string> notes;
    void Clear() {
        values.clear();
        notes.clear();
    }
};

bool IsUnreadable(int rc);  // not a store, or damaged: to be moved aside
bool IsBusy(int rc);        // another program holds the file's lock

// Opens PATH as a store (an empty file becomes one) and loads it; on failure returns the
// SQLite code and why.  Another program's lock is waited for a while; then writes on the
// connection never wait.
int OpenFile(const std::string& path, Connection& connection, Loaded& loaded, std::string& reason);
int OpenWithRetries(const std::string& path, Connection& connection, Loaded& loaded, std::string& reason);
// Loads a store that cannot be written (a read-only folder, a full disk, another copy of
// the game holding it).
bool LoadReadOnly(const std::string& path, Loaded& loaded);
// Takes PATH.lock for this copy of the game; false when another copy holds it.  A lock
// file that cannot be made (a read-only folder) does not stop the game.
bool TakeCopyLock(const std::string& path, CopyLock& lock);
bool CreateParentFolder(const std::string& path, std::string& reason);
// Moves PATH (and its log) to the first free PATH.corrupt, PATH.corrupt-2, ...
bool MoveAside(const std::string& path, std::string& movedTo, std::string& reason);

// One attempt at a write, committed at once: SQLITE_DONE when saved, why not in `failure`.
int TryWrite(Connection& c, const PendingWrite& w, std::string& failure);
// All of `writes` in one transaction, or none of them.
int WriteTogether(Connection& c, const std::vector<PendingWrite>& writes, std::string& failure);

std::string Quoted(std::string_view key);

}  // namespace sb::prefsfile
