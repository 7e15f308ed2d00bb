// The preference store on SQLite: opening a file (and recovering from one that is not a
// store), the in-memory index that answers reads, and the prepared statements that commit
// every write.  SQL text is fixed; keys and values only ever travel as bound parameters.
#include "platform/services/PlayerPrefs.h"

#include "platform/services/DebugLog.h"
#include "platform/services/KeptChanges.h"
#include "platform/services/PrefValue.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <variant>

namespace sb {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMemoryPath = ":memory:";
// Opening waits this long for another program's lock (a tool reading the file); a write
// during play never waits: it goes to the queue below instead.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kOpenAttempts = 3;
// A queued write is retried off the frame this often, until it is saved or the game ends.
constexpr auto kRetryPause = std::chrono::milliseconds(20);
// A second copy of the game looks this often whether the first one has let the store go.
constexpr auto kCopyLookPause = std::chrono::milliseconds(100);

// close_v2 finishes closing once the last statement is finalized, whatever the order.
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct Connection {
    DbHandle db;
    Statement save;
    Statement remove;
    Statement removeAll;
};

// A write that met another program's lock, waiting its turn.
struct PendingWrite {
    enum class Kind { Save, Remove, RemoveAll } kind;
    std::string key;
    PrefValue value;
    std::string change;  // for the message if it never reaches the file
};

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
    void Release() {
        if (fd >= 0) close(fd);
        fd = -1;
    }
};

// The store as a second copy finds it once the first has let it go: opened, with this
// copy's changes already saved on top, waiting for the game's thread to take it.
struct Takeover {
    Connection file;
    CopyLock lock;
    PrefIndex values;
    std::vector<std::string> notes;  // about what was read, for the game's log
    size_t changesSaved = 0;
};

struct StoreState {
    Connection file;  // no db: values live only in memory
    std::string path = kMemoryPath;
    PrefIndex values;
    // While a stand-in runs: the player's values, and writes skip the file.
    std::optional<PrefIndex> setAside;
    CopyLock copyLock;
    // A second copy of the game: the store it waits for (set before the watcher starts).
    std::string awaitedPath;
    // Shared with the retry and watcher threads: the queue, the connection while the
    // retrier runs, and a second copy's changes.
    std::mutex mutex;
    std::condition_variable wake;  // ends a thread's pause when the store closes
    bool stopping = false;
    std::deque<PendingWrite> queue;
    std::string lastFailure;            // why the queue's first write waits
    std::vector<std::string> failures;  // found by the retry thread, logged by the game's
    KeptChanges kept;
    std::optional<Takeover> takeover;
    std::atomic<bool> takeoverReady{false};
    std::thread retrier;
    std::thread watcher;
    ~StoreState();
};

StoreState& State() {
    static StoreState state;
    return state;
}

// ---- Opening -------------------------------------------------------------------------

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

int Prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    return rc;
}

// The first column of every row of a fixed query.
int QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    Statement statement;
    int rc = Prepare(db, sql, statement);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW)
        rows.push_back(ColumnText(statement.get(), 0));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool IsUnreadable(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite writes the file in whole pages; a file that ends inside a page lost its end
// (a copy cut short), even when the pages still present look sound.
int CheckWholePages(sqlite3* db) {
    std::vector<std::string> pageSize;
    int rc = QueryColumn(db, "PRAGMA page_size", pageSize);
    if (rc != SQLITE_OK) return rc;
    std::error_code error;
    const auto bytes = fs::file_size(sqlite3_db_filename(db, "main"), error);
    const auto page = pageSize.empty() ? 0 : std::strtoull(pageSize[0].c_str(), nullptr, 10);
    return error || page == 0 || bytes % page == 0 ? SQLITE_OK : SQLITE_CORRUPT;
}

// An empty database becomes a store; one holding anything but our single table belongs to
// someone else and is reported as "not a database" so it gets moved aside untouched.
int CheckSchema(sqlite3* db) {
    std::vector<std::string> check;
    int rc = QueryColumn(db, "PRAGMA integrity_check", check);
    if (rc != SQLITE_OK) return rc;
    if (check != std::vector<std::string>{"ok"}) return SQLITE_CORRUPT;
    if ((rc = CheckWholePages(db)) != SQLITE_OK) return rc;

    std::vector<std::string> tables;
    rc = QueryColumn(db,
                     "SELECT name FROM sqlite_master WHERE type = 'table' "
                     "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                     tables);
    if (rc != SQLITE_OK) return rc;
    if (tables.empty())
        return sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                            nullptr, nullptr, nullptr);
    if (tables != std::vector<std::string>{"prefs"}) return SQLITE_NOTADB;

    std::vector<std::string> columns;
    rc = QueryColumn(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", columns);
    if (rc != SQLITE_OK) return rc;
    return columns == std::vector<std::string>{"key", "type", "value"} ? SQLITE_OK : SQLITE_NOTADB;
}

int Configure(sqlite3* db) {
    std::vector<std::string> mode;  // a file system without WAL support keeps its old mode
    int rc = QueryColumn(db, "PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return rc;
    return sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
}

std::string Excerpt(std::string text) {
    constexpr size_t kShown = 40;
    if (text.size() > kShown) text = text.substr(0, kShown) + "...";
    return text;
}

// What a row's value column holds, in words.
std::string FoundIn(sqlite3_stmt* row) {
    switch (sqlite3_column_type(row, 2)) {
        case SQLITE_INTEGER: return "the whole number " + std::to_string(sqlite3_column_int64(row, 2));
        case SQLITE_FLOAT: return "the number " + ColumnText(row, 2);
        case SQLITE_TEXT: return "the text \"" + Excerpt(ColumnText(row, 2)) + "\"";
        case SQLITE_BLOB: return "a blob of " + std::to_string(sqlite3_column_bytes(row, 2)) + " bytes";
        default: return "no value (NULL)";
    }
}

const char* TypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
        case PrefType::None: break;
    }
    return "unknown";
}

// Counts are 32 bits; a wider number (another tool wrote it) is held at the nearest end
// rather than cut to its low bits.
int32_t ReadInt(sqlite3_stmt* row, const std::string& key, std::vector<std::string>& notes) {
    const sqlite3_int64 stored = sqlite3_column_int64(row, 2);
    const sqlite3_int64 held = std::clamp<sqlite3_int64>(stored, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max());
    if (held != stored)
        notes.push_back("\"" + key + "\" holds " + std::to_string(stored) + ", wider than a count; reading it as " +
                        std::to_string(held));
    return static_cast<int32_t>(held);
}

// A row as the value it says it is, or Unreadable (with a note) when its type number is
// not one of ours or its value is not of that type: another tool wrote it.
PrefValue ReadValue(sqlite3_stmt* row, const std::string& key, std::vector<std::string>& notes) {
    const int held = sqlite3_column_type(row, 2);
    const sqlite3_int64 typeNumber = sqlite3_column_int64(row, 1);
    const bool typeIsNumber = sqlite3_column_type(row, 1) == SQLITE_INTEGER;
    const auto type = typeIsNumber && typeNumber >= 1 && typeNumber <= 3 ? static_cast<PrefType>(typeNumber) : PrefType::None;
    if (type == PrefType::Int && held == SQLITE_INTEGER) return ReadInt(row, key, notes);
    if (type == PrefType::Float && (held == SQLITE_FLOAT || held == SQLITE_INTEGER))
        return static_cast<float>(sqlite3_column_double(row, 2));
    if (type == PrefType::String && held == SQLITE_TEXT) return ColumnText(row, 2);

    const std::string kind = type == PrefType::None
                                 ? "of an unknown type (" + Excerpt(ColumnText(row, 1)) + ")"
                                 : std::string("where ") + (type == PrefType::Int ? "an " : "a ") + TypeName(type) + " is kept";
    Unreadable unreadable{FoundIn(row) + ", " + kind};
    notes.push_back("\"" + key + "\" holds " + unreadable.found + "; it reads as the default and stays in the file " +
                    "until the game writes \"" + key + "\"");
    return unreadable;
}

int LoadValues(sqlite3* db, PrefIndex& values, std::vector<std::string>& notes) {
    Statement rows;
    int rc = Prepare(db, "SELECT key, type, value FROM prefs", rows);
    if (rc != SQLITE_OK) return rc;
    sqlite3_stmt* row = rows.get();
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        std::string key = ColumnText(row, 0);
        PrefValue value = ReadValue(row, key, notes);
        values.emplace(std::move(key), std::move(value));
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int PrepareWrites(Connection& c) {
    int rc = Prepare(c.db.get(), "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", c.save);
    if (rc == SQLITE_OK) rc = Prepare(c.db.get(), "DELETE FROM prefs WHERE key = ?1", c.remove);
    if (rc == SQLITE_OK) rc = Prepare(c.db.get(), "DELETE FROM prefs", c.removeAll);
    return rc;
}

// What a store file held when it was read, and what the player should hear about it.
struct Loaded {
    PrefIndex values;
    std::vector<std::string> notes;
    void Clear() {
        values.clear();
        notes.clear();
    }
};

// Opens PATH as a store and loads its values; on failure returns the SQLite code and why.
// The busy timeout comes first, so another program's lock is waited for from the start.
int OpenFile(const std::string& path, Connection& connection, Loaded& loaded, std::string& reason) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection.db.reset(raw);  // SQLite hands back a handle even when opening fails
    if (raw) sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (rc == SQLITE_OK) rc = CheckSchema(raw);
    if (rc == SQLITE_OK) rc = Configure(raw);
    if (rc == SQLITE_OK) rc = LoadValues(raw, loaded.values, loaded.notes);
    if (rc == SQLITE_OK) rc = PrepareWrites(connection);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(raw, 0);  // writes during play never wait
    if (rc != SQLITE_OK) {
        reason = raw && sqlite3_errcode(raw) != SQLITE_OK ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        connection = Connection{};
        loaded.Clear();
    }
    return rc;
}

bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

int OpenWithRetries(const std::string& path, Connection& connection, Loaded& loaded, std::string& reason) {
    int rc = OpenFile(path, connection, loaded, reason);
    for (int attempt = 1; attempt < kOpenAttempts && IsBusy(rc); ++attempt)
        rc = OpenFile(path, connection, loaded, reason);
    return rc;
}

// What a store that cannot be written (a read-only folder, a full disk, another copy of
// the game) still holds: its values are loaded so the player keeps them this session.
int LoadWith(const std::string& name, int flags, Loaded& loaded) {
    sqlite3* raw = nullptr;
    DbHandle db;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    db.reset(raw);
    if (raw) sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (rc == SQLITE_OK) rc = LoadValues(raw, loaded.values, loaded.notes);
    if (rc != SQLITE_OK) loaded.Clear();
    return rc;
}

// PATH as a file: URI that opens it as unchanging: SQLite then needs no lock files beside
// it, which a read-only folder cannot hold.
std::string ImmutableUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

bool LoadReadOnly(const std::string& path, Loaded& loaded) {
    if (LoadWith(path, SQLITE_OPEN_READONLY, loaded) == SQLITE_OK) return true;
    return LoadWith(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, loaded) == SQLITE_OK;
}

// Takes PATH.lock for this copy of the game; false when another copy holds it.  A lock
// file that cannot be made (a read-only folder) does not stop the game.
bool TakeCopyLock(const std::string& path, CopyLock& lock) {
    lock.Release();
    lock.fd = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock.fd < 0) return true;
    if (flock(lock.fd, LOCK_EX | LOCK_NB) == 0) return true;
    lock.Release();
    return false;
}

bool CreateParentFolder(const std::string& path, std::string& reason) {
    const fs::path parent = fs::path(path).parent_path();
    std::error_code error;
    if (!parent.empty()) fs::create_directories(parent, error);
    reason = error.message();
    return !error;
}

bool Taken(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// Moves PATH to the first free PATH.corrupt, PATH.corrupt-2, ...; returns where it went.
bool MoveAside(const std::string& path, std::string& movedTo, std::string& reason) {
    movedTo = path + ".corrupt";
    for (int n = 2; Taken(movedTo); ++n) movedTo = path + ".corrupt-" + std::to_string(n);
    std::error_code error;
    fs::rename(path, movedTo, error);
    if (error) {
        reason = error.message();
        return false;
    }
    // SQLite would replay a leftover log into the fresh store; it belongs with the old file.
    for (const char* companion : {"-wal", "-shm"})
        if (Taken(path + companion)) fs::rename(path + companion, movedTo + companion, error);
    return true;
}

// ---- Reads and writes ----------------------------------------------------------------

// SQLite binds a null pointer as NULL, so empty text must come from a real empty string.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    const char* bytes = text.empty() ? "" : text.data();
    sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) sqlite3_bind_int(statement, index, *i);
    else if (const auto* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, index, *f);
    else if (const auto* text = std::get_if<std::string>(&value)) BindText(statement, index, *text);
    else sqlite3_bind_null(statement, index);  // never written: an unreadable row stays as it is
}

// Runs a bound write at once (autocommit); SQLITE_DONE when it was saved, and why not in
// `failure` otherwise.
int Commit(sqlite3_stmt* statement, std::string& failure) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) failure = sqlite3_errmsg(sqlite3_db_handle(statement));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

std::string UnsavedLine(const std::string& path, const std::string& change, const std::string& failure) {
    return "Preference store " + path + " could not save " + change + " (" + failure + "); it is kept in memory";
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

std::string Joined(const std::vector<std::string>& phrases) {
    std::string text;
    for (const std::string& phrase : phrases) text += (text.empty() ? "" : ", ") + phrase;
    return text;
}

PendingWrite SaveOf(std::string_view key, const PrefValue& value) {
    return {PendingWrite::Kind::Save, std::string(key), value, Quoted(key)};
}
PendingWrite RemovalOf(std::string_view key) {
    return {PendingWrite::Kind::Remove, std::string(key), 0, "the removal of " + Quoted(key)};
}
PendingWrite RemovalOfAll() { return {PendingWrite::Kind::RemoveAll, "", 0, "the removal of every key"}; }

// One attempt at a write on the open file, with the store's lock held.
int TryWrite(Connection& c, const PendingWrite& w, std::string& failure) {
    switch (w.kind) {
        case PendingWrite::Kind::Save:
            BindText(c.save.get(), 1, w.key);
            sqlite3_bind_int(c.save.get(), 2, static_cast<int>(TypeOfValue(w.value)));
            BindValue(c.save.get(), 3, w.value);
            return Commit(c.save.get(), failure);
        case PendingWrite::Kind::Remove:
            BindText(c.remove.get(), 1, w.key);
            return Commit(c.remove.get(), failure);
        case PendingWrite::Kind::RemoveAll:
            return Commit(c.removeAll.get(), failure);
    }
    return SQLITE_MISUSE;
}

// The player's values: set aside while a stand-in store is in use.
PrefIndex& PlayerValues(StoreState& s) { return s.setAside ? *s.setAside : s.values; }

// Off the frame: retries queued writes in order until each is saved or the store closes.
void RetryQueuedWrites() {
    StoreState& s = State();
    std::unique_lock<std::mutex> hold(s.mutex);
    while (!s.stopping && !s.queue.empty() && s.file.db) {
        const PendingWrite& front = s.queue.front();
        std::string failure;
        const int rc = TryWrite(s.file, front, failure);
        if (IsBusy(rc)) {
            s.lastFailure = failure;
            s.wake.wait_for(hold, kRetryPause, [&] { return s.stopping; });
            continue;
        }
        if (rc != SQLITE_DONE) s.failures.push_back(UnsavedLine(s.path, front.change, failure));
        s.queue.pop_front();
    }
}

// Reports what the retry thread gave up on; the log belongs to the game's thread.
void ReportFailures(StoreState& s) {
    std::vector<std::string> failures;
    {
        std::lock_guard<std::mutex> hold(s.mutex);
        failures.swap(s.failures);
    }
    for (const std::string& line : failures) Debug::Error(line);
}

// A write commits at once when it can, so a killed game loses nothing it wrote.  One that
// meets another program's lock (or comes after one that did) waits in the queue, retried
// in order off the frame; the game never stalls on the file.
void Write(PendingWrite w) {
    StoreState& s = State();
    ReportFailures(s);
    if (!s.file.db) return;
    std::unique_lock<std::mutex> hold(s.mutex);
    if (s.queue.empty()) {
        std::string failure;
        const int rc = TryWrite(s.file, w, failure);
        if (rc == SQLITE_DONE) return;
        if (!IsBusy(rc)) {
            hold.unlock();
            Debug::Error(UnsavedLine(s.path, w.change, failure));
            return;
        }
        s.lastFailure = failure;
    }
    s.queue.push_back(std::move(w));
    if (s.queue.size() > 1) return;  // the thread at work takes it in turn
    hold.unlock();
    if (s.retrier.joinable()) s.retrier.join();
    s.retrier = std::thread(RetryQueuedWrites);
}

// The writes that put `values` for `keys` into the file.
std::vector<PendingWrite> WritesFor(const PrefIndex& values, const std::vector<std::string>& keys, bool removeAll) {
    std::vector<PendingWrite> writes;
    if (removeAll) writes.push_back(RemovalOfAll());
    for (const std::string& key : keys) {
        auto it = values.find(key);
        writes.push_back(it == values.end() ? RemovalOf(key) : SaveOf(key, it->second));
    }
    return writes;
}

// All of `writes` or none of them.
int WriteTogether(Connection& c, const std::vector<PendingWrite>& writes, std::string& failure) {
    sqlite3* db = c.db.get();
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        failure = sqlite3_errmsg(db);
        return rc;
    }
    rc = SQLITE_DONE;
    for (size_t i = 0; i < writes.size() && rc == SQLITE_DONE; ++i) rc = TryWrite(c, writes[i], failure);
    if (rc == SQLITE_DONE && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        failure = sqlite3_errmsg(db);
        rc = sqlite3_errcode(db);
    }
    if (rc != SQLITE_DONE) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

// Off the frame, in a second copy of the game: once the first copy has let the store go,
// opens it and saves this copy's changes on top of what it holds, in one transaction.
bool TakeOver(StoreState& s) {
    Takeover t;
    if (!TakeCopyLock(s.awaitedPath, t.lock)) return false;
    Loaded loaded;
    std::string failure;
    if (OpenFile(s.awaitedPath, t.file, loaded, failure) != SQLITE_OK) {
        std::lock_guard<std::mutex> hold(s.mutex);
        s.lastFailure = failure;
        return false;
    }
    std::lock_guard<std::mutex> hold(s.mutex);
    const std::vector<std::string> changed = s.kept.ApplyTo(loaded.values);
    const std::vector<PendingWrite> writes = WritesFor(loaded.values, changed, s.kept.RemovesAll());
    if (WriteTogether(t.file, writes, failure) != SQLITE_DONE) {
        s.lastFailure = failure;
        return false;
    }
    t.values = std::move(loaded.values);
    t.notes = std::move(loaded.notes);
    t.changesSaved = writes.size();
    s.kept.Clear();
    s.takeover = std::move(t);
    s.takeoverReady.store(true, std::memory_order_release);
    return true;
}

// The watcher thread of a second copy of the game.
void WaitForTheOtherCopy() {
    StoreState& s = State();
    for (;;) {
        {
            std::unique_lock<std::mutex> hold(s.mutex);
            if (s.wake.wait_for(hold, kCopyLookPause, [&] { return s.stopping; })) return;
        }
        if (TakeOver(s)) return;
    }
}

void ReportNotes(const std::string& path, const std::vector<std::string>& notes) {
    for (const std::string& note : notes) Debug::Warn("Preference store " + path + ": " + note);
}

// On the game's thread: the store the watcher opened becomes this copy's, and what the
// game changed since the watcher saved is written after it.
void AdoptTakeover(StoreState& s) {
    if (s.watcher.joinable()) s.watcher.join();
    Takeover t;
    std::vector<PendingWrite> later;
    {
        std::lock_guard<std::mutex> hold(s.mutex);
        t = std::move(*s.takeover);
        s.takeover.reset();
        s.takeoverReady.store(false, std::memory_order_relaxed);
        later = WritesFor(t.values, s.kept.ApplyTo(t.values), s.kept.RemovesAll());
        s.kept.Clear();
    }
    s.file = std::move(t.file);
    s.copyLock = std::move(t.lock);
    s.path = std::exchange(s.awaitedPath, "");
    PlayerValues(s) = std::move(t.values);
    ReportNotes(s.path, t.notes);
    Debug::Info("Preference store " + s.path + " is free again: this copy saves to it now, and added the " +
                std::to_string(t.changesSaved + later.size()) + " changes it made meanwhile to what it held");
    for (PendingWrite& w : later) Write(std::move(w));
}

// Every use of the store goes through here, so a takeover is seen at the next one.
StoreState& Current() {
    StoreState& s = State();
    if (s.takeoverReady.load(std::memory_order_acquire)) AdoptTakeover(s);
    return s;
}

void StopThreads(StoreState& s) {
    {
        std::lock_guard<std::mutex> hold(s.mutex);
        s.stopping = true;
    }
    s.wake.notify_all();
    if (s.retrier.joinable()) s.retrier.join();
    if (s.watcher.joinable()) s.watcher.join();
    std::lock_guard<std::mutex> hold(s.mutex);
    s.stopping = false;
}

StoreState::~StoreState() {
    // A game that ends without closing the store (a fatal error) still ends its threads.
    StopThreads(*this);
    if (!queue.empty() || !kept.Empty())
        std::fprintf(stderr, "error: Preference store %s: the game ended before its last changes were saved\n",
                     file.db ? path.c_str() : awaitedPath.c_str());
}

bool HasUnsaved(StoreState& s) {
    std::lock_guard<std::mutex> hold(s.mutex);
    return !s.queue.empty() || !s.kept.Empty() || s.takeover;
}

// The queue's changes as the game shows them, one phrase per key.
std::vector<std::string> DescribeQueue(const std::deque<PendingWrite>& queue, const PrefIndex& shown) {
    std::vector<std::string> phrases, keys;
    for (const PendingWrite& w : queue) {
        if (w.kind == PendingWrite::Kind::RemoveAll) phrases.push_back(w.change);
        else if (std::find(keys.begin(), keys.end(), w.key) == keys.end()) keys.push_back(w.key);
    }
    for (const std::string& key : keys) {
        auto it = shown.find(key);
        phrases.push_back(it == shown.end() ? "the removal of " + Quoted(key) : Quoted(key) + " = " + ValueText(it->second));
    }
    return phrases;
}

// Says what did not reach the file, and forgets it.
void ReportUnsaved(StoreState& s) {
    std::vector<std::string> phrases;
    std::string why;
    {
        std::lock_guard<std::mutex> hold(s.mutex);
        if (!s.queue.empty()) {
            phrases = DescribeQueue(s.queue, PlayerValues(s));
            why = s.lastFailure.empty() ? "locked by another program" : s.lastFailure;
        }
        if (!s.kept.Empty()) {
            for (std::string& phrase : s.kept.Describe(PlayerValues(s))) phrases.push_back(std::move(phrase));
            why = "in use by another copy of the game";
        }
        s.queue.clear();
        s.kept.Clear();
    }
    if (phrases.empty()) return;
    Debug::Error("Preference store " + (s.file.db ? s.path : s.awaitedPath) + " could not save before the game ended (" +
                 why + "): " + Joined(phrases) + ". The file keeps what it held before; these changes are lost");
}

std::string SecondsText(std::chrono::milliseconds duration) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(duration.count()) / 1000.0);
    return text;
}

// At the end: waits up to `wait` for queued writes (and a second copy's takeover), then
// says what could not be saved.
void FinishWriting(StoreState& s, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    bool told = false;
    while (HasUnsaved(s) && std::chrono::steady_clock::now() < deadline) {
        if (s.takeoverReady.load(std::memory_order_acquire)) {
            AdoptTakeover(s);
            continue;
        }
        if (!told)
            Debug::Info("Preference store " + (s.file.db ? s.path + " is locked by another program"
                                                         : s.awaitedPath + " is in use by another copy of the game") +
                        "; waiting up to " + SecondsText(wait) + " to save the last changes");
        told = true;
        std::this_thread::sleep_for(kRetryPause);
    }
    StopThreads(s);
    if (s.takeoverReady.load(std::memory_order_acquire)) {
        AdoptTakeover(s);  // saved as the watcher was told to stop
        StopThreads(s);
    }
    ReportFailures(s);
    ReportUnsaved(s);
    s.awaitedPath.clear();
}

// Whether a change goes to the file: not while a stand-in store is in use.
bool WritesToFile(const StoreState& s) { return s.file.db && !s.setAside; }
// Whether a change is kept for the store another copy of the game holds.
bool KeepsForLater(const StoreState& s) { return !s.awaitedPath.empty() && !s.setAside; }

template <typename Change>
void Keep(StoreState& s, Change change) {
    std::lock_guard<std::mutex> hold(s.mutex);
    change(s.kept);
}

// `added`: the change adds this much to a count, which a second copy keeps as an amount.
void Put(std::string_view key, PrefValue value, std::optional<int32_t> added = std::nullopt) {
    StoreState& s = Current();
    if (WritesToFile(s)) Write(SaveOf(key, value));
    else if (KeepsForLater(s)) Keep(s, [&](KeptChanges& kept) { added ? kept.Add(key, *added) : kept.Set(key, value); });
    s.values.insert_or_assign(std::string(key), std::move(value));
}

template <typename T>
const T* Find(std::string_view key) {
    const PrefIndex& values = Current().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

std::string DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;  // the XDG rules say to ignore a relative value
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return std::string(home) + "/.local/share";
}

// A second copy of the game: shows the store's values and keeps its own changes until
// the first copy lets the store go.
void WaitForStore(StoreState& s, const std::string& path) {
    Loaded loaded;
    const bool shown = LoadReadOnly(path, loaded);
    s.values = std::move(loaded.values);
    ReportNotes(path, loaded.notes);
    Debug::Warn("Preference store " + path + " is in use by another copy of the game; this copy " +
                (shown ? "shows its values, " : "") +
                "keeps its own changes and adds them to the store as soon as the other copy ends");
    s.awaitedPath = path;
    s.watcher = std::thread(WaitForTheOtherCopy);
}

}  // namespace

// ---- PlayerPrefs ---------------------------------------------------------------------

void PlayerPrefs::Open(const std::string& path) {
    Close();
    if (path == kMemoryPath) return;
    // A file-size limit must fail the write (and be logged), not end the game.
    signal(SIGXFSZ, SIG_IGN);
    StoreState& s = State();
    std::string reason = "no path given";
    int rc = SQLITE_CANTOPEN;
    Loaded loaded;
    if (!path.empty() && CreateParentFolder(path, reason)) {
        if (!TakeCopyLock(path, s.copyLock)) {
            WaitForStore(s, path);
            return;
        }
        rc = OpenWithRetries(path, s.file, loaded, reason);
    }
    if (IsUnreadable(rc)) {
        std::string movedTo;
        if (MoveAside(path, movedTo, reason)) {
            Debug::Warn("Preference store " + path + " was unreadable; moved it to " + movedTo +
                       " and started a fresh one");
            rc = OpenWithRetries(path, s.file, loaded, reason);
        }
    }
    if (rc == SQLITE_OK) {
        s.path = path;
    } else if (!IsUnreadable(rc) && LoadReadOnly(path, loaded)) {
        Debug::Error("Preference store " + path + " cannot be written (" + reason +
                     "); loaded its values, and this session's changes are kept in memory only");
    } else {
        Debug::Warn("Preference store " + path + " could not be opened (" + reason +
                   "); keeping preferences in memory");
    }
    s.values = std::move(loaded.values);
    ReportNotes(path, loaded.notes);
}

void PlayerPrefs::Close(std::chrono::milliseconds waitForWrites) {
    EndStandIn();
    StoreState& s = State();
    FinishWriting(s, waitForWrites);
    s.file = Connection{};
    s.copyLock.Release();
    s.path = kMemoryPath;
    s.values.clear();
}

size_t PlayerPrefs::QueuedWrites() {
    StoreState& s = Current();
    std::lock_guard<std::mutex> hold(s.mutex);
    return s.queue.size();
}

std::string PlayerPrefs::Path() { return Current().path; }

std::string PlayerPrefs::DefaultPath() {
    const fs::path folder = fs::path(DataHome()) / "silverback";
    std::error_code error;  // a folder that cannot be made is reported when the store opens
    fs::create_directories(folder, error);
    return (folder / "prefs.db").string();
}

bool PlayerPrefs::HasKey(std::string_view key) { return Current().values.contains(key); }

PrefType PlayerPrefs::TypeOf(std::string_view key) {
    const PrefIndex& values = Current().values;
    auto it = values.find(key);
    return it == values.end() ? PrefType::None : TypeOfValue(it->second);
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

int32_t PlayerPrefs::AddInt(std::string_view key, int32_t amount) {
    const int32_t before = GetInt(key);
    const auto count = static_cast<int32_t>(std::clamp<int64_t>(int64_t{before} + amount, std::numeric_limits<int32_t>::min(),
                                                                std::numeric_limits<int32_t>::max()));
    Put(key, count, count - before);
    return count;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    StoreState& s = Current();
    if (WritesToFile(s)) Write(RemovalOf(key));
    else if (KeepsForLater(s)) Keep(s, [&](KeptChanges& kept) { kept.Remove(key); });
    if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
}

void PlayerPrefs::DeleteAll() {
    StoreState& s = Current();
    if (WritesToFile(s)) Write(RemovalOfAll());
    else if (KeepsForLater(s)) Keep(s, [](KeptChanges& kept) { kept.RemoveAll(); });
    s.values.clear();
}

std::vector<std::string> PlayerPrefs::Keys() {
    const PrefIndex& values = Current().values;
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& [key, value] : values) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void PlayerPrefs::BeginStandIn() {
    StoreState& s = Current();
    if (s.setAside) {
        Debug::Warn("PlayerPrefs::BeginStandIn: a stand-in store is already in use; it goes on");
        return;
    }
    s.setAside.emplace();
    s.setAside->swap(s.values);
}

void PlayerPrefs::EndStandIn() {
    StoreState& s = Current();
    if (!s.setAside) return;
    s.values.swap(*s.setAside);
    s.setAside.reset();
}

bool PlayerPrefs::InStandIn() { return State().setAside.has_value(); }

}  // namespace sb
