// The preference store's SQLite file: opening it (and recovering from one that is not a
// store), reading its rows, and the prepared statements that write them.  SQL text is
// fixed; keys and values only ever travel as bound parameters.
#include "platform/services/PrefsFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace sb::prefsfile {

namespace fs = std::filesystem;

namespace {

// Opening waits this long for another program's lock (a tool reading the file); a write
// during play never waits: it is queued instead.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kOpenAttempts = 3;

}  // namespace

void DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void CopyLock::Release() {
    if (fd >= 0) close(fd);
    fd = -1;
}

namespace {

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

}  // namespace

bool IsUnreadable(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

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

namespace {

bool Taken(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

}  // namespace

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

namespace {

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

}  // namespace

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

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

}  // namespace sb::prefsfile
