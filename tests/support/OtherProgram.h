// Another program's connection to a store file (the sqlite3 shell, a backup tool): it
// can hold the file's lock and read or change rows behind the game's back.
#pragma once

#include <sqlite3.h>

#include <string>

namespace sb::testing {

class OtherProgram {
public:
    explicit OtherProgram(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~OtherProgram() { sqlite3_close(db_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool Run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The first column of the first row, as text ("" when there is none).
    std::string Text(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string text;
        sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        if (sqlite3_step(statement) == SQLITE_ROW)
            if (const unsigned char* t = sqlite3_column_text(statement, 0)) text = reinterpret_cast<const char*>(t);
        sqlite3_finalize(statement);
        return text;
    }
    std::string Stored(const std::string& key) {
        const std::string sql = "SELECT value FROM prefs WHERE key = '" + key + "'";  // keys of the tests only
        return Text(sql.c_str());
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace sb::testing
