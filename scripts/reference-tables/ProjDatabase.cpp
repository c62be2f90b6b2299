/*
 * Opens PROJ's own database file read-only through SQLite and runs SQL on it, beside a PROJ
 * context with network access off. The constructor either keeps both handles for the destructor to
 * release, or throws. Query passes each result row to a callback as it is stepped, and Metadata is
 * a query for one value.
 */
#include "ProjDatabase.h"

#include <stdexcept>

namespace tables {

ProjDatabase::ProjDatabase() : context_(proj_context_create()) {
    proj_context_set_enable_network(context_, 0);
    const char* path = proj_context_get_database_path(context_);
    if (path && sqlite3_open_v2(path, &database_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) return;
    // The message is built before the close, since sqlite3_errmsg reads the handle. The destructor
    // does not run when a constructor throws, so both handles are released here.
    const std::string message = path ? std::string("cannot open ") + path + ": " + sqlite3_errmsg(database_)
                                     : std::string("PROJ has no database");
    sqlite3_close(database_);
    proj_context_destroy(context_);
    throw std::runtime_error(message);
}

ProjDatabase::~ProjDatabase() {
    sqlite3_close(database_);
    proj_context_destroy(context_);
}

void ProjDatabase::Query(const std::string& sql,
                         const std::function<void(const std::vector<std::string>&)>& row) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string("query failed: ") + sqlite3_errmsg(database_) + "\n" + sql);
    }
    const int columns = sqlite3_column_count(statement);
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<std::string> values;
        values.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            const unsigned char* text = sqlite3_column_text(statement, c);
            // An SQL NULL arrives as empty text, so a callback cannot tell the two apart.
            values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        row(values);
    }
    sqlite3_finalize(statement);
    if (status != SQLITE_DONE) throw std::runtime_error(std::string("query failed: ") + sqlite3_errmsg(database_));
}

// A key without a row gives empty text, not an error.
std::string ProjDatabase::Metadata(const std::string& key) const {
    std::string value;
    Query("SELECT value FROM metadata WHERE key = '" + key + "'",
          [&](const std::vector<std::string>& row) { value = row[0]; });
    return value;
}

}  // namespace tables
