// The preference store on SQLite: opening a file (and recovering from one that is not a
// store), the in-memory index that answers reads, and the prepared statements that commit
// every write.  SQL text is fixed; keys and values only ever travel as bound parameters.
#include "platform/services/PlayerPrefs.h"

#include "platform/services/DebugLog.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <variant>

namespace sb {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMemoryPath = ":memory:";
// Opening waits this long for another program's lock (a tool reading the file); a write
// during play never waits: it goes to the queue below instead.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kOpenAttempts = 3;
// A queued write is retried off the frame this often, and given up after this long.
constexpr auto kRetryPause = std::chrono::milliseconds(20);
constexpr auto kGiveUpAfter = std::chrono::seconds(30);

// Alternatives in PrefType order: index() + 1 is the type number kept in the file.
using PrefValue = std::variant<int32_t, float, std::string>;

PrefType TypeOfValue(const PrefValue& value) { return static_cast<PrefType>(value.index() + 1); }

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using PrefIndex = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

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
    std::chrono::steady_clock::time_point since;
};

// One copy of the game per store: a second one would overwrite the first one's counts.
// An advisory lock on PATH.lock, released by the system however the game ends.
struct CopyLock {
    int fd = -1;
    ~CopyLock() { Release(); }
    void Release() {
        if (fd >= 0) close(fd);
        fd = -1;
    }
};

struct StoreState {
    Connection file;  // no db: values live only in memory
    std::string path = kMemoryPath;
    PrefIndex values;
    // While a stand-in runs: the player's values, and writes skip the file.
    std::optional<PrefIndex> setAside;
    CopyLock copyLock;
    // The queue and the connection are shared with the retry thread.
    std::mutex mutex;
    std::deque<PendingWrite> queue;
    std::vector<std::string> failures;  // found by the retry thread, logged by the game's
    std::thread retrier;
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

// Counts are 32 bits; a wider number (another tool wrote it) is held at the nearest end
// rather than cut to its low bits.
int32_t ReadInt(sqlite3_stmt* row, const std::string& key) {
    const sqlite3_int64 stored = sqlite3_column_int64(row, 2);
    const sqlite3_int64 held = std::clamp<sqlite3_int64>(stored, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max());
    if (held != stored)
        Debug::Warn("Preference store: \"" + key + "\" holds " + std::to_string(stored) +
                    ", wider than a count; reading it as " + std::to_string(held));
    return static_cast<int32_t>(held);
}

int LoadValues(sqlite3* db, PrefIndex& values) {
    Statement rows;
    int rc = Prepare(db, "SELECT key, type, value FROM prefs", rows);
    if (rc != SQLITE_OK) return rc;
    sqlite3_stmt* row = rows.get();
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        std::string key = ColumnText(row, 0);
        switch (static_cast<PrefType>(sqlite3_column_int(row, 1))) {
            case PrefType::Int:
                values.emplace(key, ReadInt(row, key));
                break;
            case PrefType::Float:
                values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(row, 2)));
                break;
            case PrefType::String:
                values.emplace(std::move(key), ColumnText(row, 2));
                break;
            default:
                break;  // a row we never wrote; nothing could read it
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int PrepareWrites(Connection& c) {
    int rc = Prepare(c.db.get(), "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", c.save);
    if (rc == SQLITE_OK) rc = Prepare(c.db.get(), "DELETE FROM prefs WHERE key = ?1", c.remove);
    if (rc == SQLITE_OK) rc = Prepare(c.db.get(), "DELETE FROM prefs", c.removeAll);
    return rc;
}

// Opens PATH as a store and loads its values; on failure returns the SQLite code and why.
// The busy timeout comes first, so another program's lock is waited for from the start.
int OpenFile(const std::string& path, Connection& connection, PrefIndex& values, std::string& reason) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection.db.reset(raw);  // SQLite hands back a handle even when opening fails
    if (raw) sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (rc == SQLITE_OK) rc = CheckSchema(raw);
    if (rc == SQLITE_OK) rc = Configure(raw);
    if (rc == SQLITE_OK) rc = LoadValues(raw, values);
    if (rc == SQLITE_OK) rc = PrepareWrites(connection);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(raw, 0);  // writes during play never wait
    if (rc != SQLITE_OK) {
        reason = raw && sqlite3_errcode(raw) != SQLITE_OK ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        connection = Connection{};
        values.clear();
    }
    return rc;
}

bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

int OpenWithRetries(const std::string& path, Connection& connection, PrefIndex& values, std::string& reason) {
    int rc = OpenFile(path, connection, values, reason);
    for (int attempt = 1; attempt < kOpenAttempts && IsBusy(rc); ++attempt)
        rc = OpenFile(path, connection, values, reason);
    return rc;
}

// What a store that cannot be written (a read-only folder, a full disk, another copy of
// the game) still holds: its values are loaded so the player keeps them this session.
int LoadWith(const std::string& name, int flags, PrefIndex& values) {
    sqlite3* raw = nullptr;
    DbHandle db;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    db.reset(raw);
    if (raw) sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (rc == SQLITE_OK) rc = LoadValues(raw, values);
    if (rc != SQLITE_OK) values.clear();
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

bool LoadReadOnly(const std::string& path, PrefIndex& values) {
    if (LoadWith(path, SQLITE_OPEN_READONLY, values) == SQLITE_OK) return true;
    return LoadWith(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, values) == SQLITE_OK;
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

template <typename T>
const T* Find(std::string_view key) {
    const PrefIndex& values = State().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// SQLite binds a null pointer as NULL, so empty text must come from a real empty string.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    const char* bytes = text.empty() ? "" : text.data();
    sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) sqlite3_bind_int(statement, index, *i);
    else if (const auto* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, index, *f);
    else BindText(statement, index, std::get<std::string>(value));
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

// Off the frame: retries queued writes in order until each is saved or given up.
void RetryQueuedWrites() {
    StoreState& s = State();
    for (;;) {
        {
            std::lock_guard<std::mutex> hold(s.mutex);
            if (s.queue.empty() || !s.file.db) return;
            const PendingWrite& front = s.queue.front();
            std::string failure;
            const int rc = TryWrite(s.file, front, failure);
            const bool waitAgain = IsBusy(rc) && std::chrono::steady_clock::now() - front.since < kGiveUpAfter;
            if (!waitAgain) {
                if (rc != SQLITE_DONE) s.failures.push_back(UnsavedLine(s.path, front.change, failure));
                s.queue.pop_front();
                continue;
            }
        }
        std::this_thread::sleep_for(kRetryPause);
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
    }
    w.since = std::chrono::steady_clock::now();
    s.queue.push_back(std::move(w));
    if (s.queue.size() > 1) return;  // the thread at work takes it in turn
    hold.unlock();
    if (s.retrier.joinable()) s.retrier.join();
    s.retrier = std::thread(RetryQueuedWrites);
}

// Waits for the queue to empty (it gives up on its own), then reports what failed.
void FinishQueuedWrites(StoreState& s) {
    if (s.retrier.joinable()) s.retrier.join();
    ReportFailures(s);
}

// Whether a change goes to the file: not while a stand-in store is in use.
bool WritesToFile(const StoreState& s) { return s.file.db && !s.setAside; }

void Put(std::string_view key, PrefValue value) {
    StoreState& s = State();
    if (WritesToFile(s)) Write({PendingWrite::Kind::Save, std::string(key), value, Quoted(key), {}});
    if (auto it = s.values.find(key); it != s.values.end()) it->second = std::move(value);
    else s.values.emplace(std::string(key), std::move(value));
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
    if (!path.empty() && CreateParentFolder(path, reason)) {
        if (!TakeCopyLock(path, s.copyLock)) {
            const bool loaded = LoadReadOnly(path, s.values);
            Debug::Error("Preference store " + path + " is in use by another copy of the game; this copy " +
                         (loaded ? "shows its values but " : "") + "keeps its own changes in memory only");
            return;
        }
        rc = OpenWithRetries(path, s.file, s.values, reason);
    }
    if (IsUnreadable(rc)) {
        std::string movedTo;
        if (MoveAside(path, movedTo, reason)) {
            Debug::Warn("Preference store " + path + " was unreadable; moved it to " + movedTo +
                       " and started a fresh one");
            rc = OpenWithRetries(path, s.file, s.values, reason);
        }
    }
    if (rc == SQLITE_OK) {
        s.path = path;
        return;
    }
    if (!IsUnreadable(rc) && LoadReadOnly(path, s.values)) {
        Debug::Error("Preference store " + path + " cannot be written (" + reason +
                     "); loaded its values, and this session's changes are kept in memory only");
        return;
    }
    Debug::Warn("Preference store " + path + " could not be opened (" + reason +
               "); keeping preferences in memory");
}

void PlayerPrefs::Close() {
    EndStandIn();
    StoreState& s = State();
    FinishQueuedWrites(s);
    s.file = Connection{};
    s.copyLock.Release();
    s.path = kMemoryPath;
    s.values.clear();
}

size_t PlayerPrefs::QueuedWrites() {
    StoreState& s = State();
    std::lock_guard<std::mutex> hold(s.mutex);
    return s.queue.size();
}

std::string PlayerPrefs::Path() { return State().path; }

std::string PlayerPrefs::DefaultPath() {
    const fs::path folder = fs::path(DataHome()) / "silverback";
    std::error_code error;  // a folder that cannot be made is reported when the store opens
    fs::create_directories(folder, error);
    return (folder / "prefs.db").string();
}

bool PlayerPrefs::HasKey(std::string_view key) { return State().values.contains(key); }

PrefType PlayerPrefs::TypeOf(std::string_view key) {
    const PrefIndex& values = State().values;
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

void PlayerPrefs::DeleteKey(std::string_view key) {
    StoreState& s = State();
    if (WritesToFile(s)) Write({PendingWrite::Kind::Remove, std::string(key), 0, "the removal of " + Quoted(key), {}});
    if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
}

void PlayerPrefs::DeleteAll() {
    StoreState& s = State();
    if (WritesToFile(s)) Write({PendingWrite::Kind::RemoveAll, "", 0, "the removal of every key", {}});
    s.values.clear();
}

std::vector<std::string> PlayerPrefs::Keys() {
    std::vector<std::string> keys;
    keys.reserve(State().values.size());
    for (const auto& [key, value] : State().values) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void PlayerPrefs::BeginStandIn() {
    StoreState& s = State();
    if (s.setAside) {
        Debug::Warn("PlayerPrefs::BeginStandIn: a stand-in store is already in use; it goes on");
        return;
    }
    s.setAside.emplace();
    s.setAside->swap(s.values);
}

void PlayerPrefs::EndStandIn() {
    StoreState& s = State();
    if (!s.setAside) return;
    s.values.swap(*s.setAside);
    s.setAside.reset();
}

bool PlayerPrefs::InStandIn() { return State().setAside.has_value(); }

}  // namespace sb
