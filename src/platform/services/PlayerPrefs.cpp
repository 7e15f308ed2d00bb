// The preference store on SQLite: opening a file (and recovering from one that is not a
// store), the in-memory index that answers reads, and the prepared statements that commit
// every write.  SQL text is fixed; keys and values only ever travel as bound parameters.
#include "platform/services/PlayerPrefs.h"

#include "platform/services/DebugLog.h"

#include <sqlite3.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <variant>

namespace sb {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMemoryPath = ":memory:";
// Another copy of the game or a tool may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 2000;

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

struct StoreState {
    Connection file;  // no db: values live only in memory
    std::string path = kMemoryPath;
    PrefIndex values;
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

// An empty database becomes a store; one holding anything but our single table belongs to
// someone else and is reported as "not a database" so it gets moved aside untouched.
int CheckSchema(sqlite3* db) {
    std::vector<std::string> check;
    int rc = QueryColumn(db, "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return rc;
    if (check != std::vector<std::string>{"ok"}) return SQLITE_CORRUPT;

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
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    std::vector<std::string> mode;  // a file system without WAL support keeps its old mode
    int rc = QueryColumn(db, "PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return rc;
    return sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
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
                values.emplace(std::move(key), static_cast<int32_t>(sqlite3_column_int(row, 2)));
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
int OpenFile(const std::string& path, Connection& connection, PrefIndex& values, std::string& reason) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection.db.reset(raw);  // SQLite hands back a handle even when opening fails
    if (rc == SQLITE_OK) rc = CheckSchema(raw);
    if (rc == SQLITE_OK) rc = Configure(raw);
    if (rc == SQLITE_OK) rc = LoadValues(raw, values);
    if (rc == SQLITE_OK) rc = PrepareWrites(connection);
    if (rc != SQLITE_OK) {
        reason = raw && sqlite3_errcode(raw) != SQLITE_OK ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        connection = Connection{};
    }
    return rc;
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

// Runs a bound write at once (autocommit); returns why it failed, empty when it was saved.
std::string Commit(sqlite3_stmt* statement) {
    std::string failure;
    if (sqlite3_step(statement) != SQLITE_DONE) failure = sqlite3_errmsg(sqlite3_db_handle(statement));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return failure;
}

// The game checks no errors, so a write that did not reach the file is at least logged.
void LogUnsaved(const std::string& change, const std::string& failure) {
    Debug::Warn("Preference store " + State().path + " could not save " + change + " (" + failure + ")");
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

void Put(std::string_view key, PrefValue value) {
    StoreState& s = State();
    if (s.file.db) {
        sqlite3_stmt* save = s.file.save.get();
        BindText(save, 1, key);
        sqlite3_bind_int(save, 2, static_cast<int>(TypeOfValue(value)));
        BindValue(save, 3, value);
        if (std::string failure = Commit(save); !failure.empty()) LogUnsaved(Quoted(key), failure);
    }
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
    StoreState& s = State();
    std::string reason = "no path given";
    int rc = SQLITE_CANTOPEN;
    if (!path.empty() && CreateParentFolder(path, reason)) rc = OpenFile(path, s.file, s.values, reason);
    if (IsUnreadable(rc)) {
        std::string movedTo;
        if (MoveAside(path, movedTo, reason)) {
            Debug::Warn("Preference store " + path + " was unreadable; moved it to " + movedTo +
                       " and started a fresh one");
            s.values.clear();
            rc = OpenFile(path, s.file, s.values, reason);
        }
    }
    if (rc == SQLITE_OK) {
        s.path = path;
        return;
    }
    s.values.clear();
    Debug::Warn("Preference store " + path + " could not be opened (" + reason +
               "); keeping preferences in memory");
}

void PlayerPrefs::Close() {
    StoreState& s = State();
    s.file = Connection{};
    s.path = kMemoryPath;
    s.values.clear();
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
    if (s.file.db) {
        BindText(s.file.remove.get(), 1, key);
        if (std::string failure = Commit(s.file.remove.get()); !failure.empty())
            LogUnsaved("the removal of " + Quoted(key), failure);
    }
    if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
}

void PlayerPrefs::DeleteAll() {
    StoreState& s = State();
    if (s.file.db) {
        if (std::string failure = Commit(s.file.removeAll.get()); !failure.empty())
            LogUnsaved("the removal of every key", failure);
    }
    s.values.clear();
}

std::vector<std::string> PlayerPrefs::Keys() {
    std::vector<std::string> keys;
    keys.reserve(State().values.size());
    for (const auto& [key, value] : State().values) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace sb
