#pragma once
#include <functional>
#include <string>
#include <vector>

#include <proj.h>
#include <sqlite3.h>

namespace tables {

// PROJ's context and its database (proj.db), read-only: PROJ builds the coordinate systems and
// writes their text; the database is asked through SQL for what PROJ's API does not list (the
// ESRI names that carry a state plane zone's FIPS code, the units of a system's axes).
class ProjDatabase {
public:
    ProjDatabase();
    ~ProjDatabase();
    ProjDatabase(const ProjDatabase&) = delete;
    ProjDatabase& operator=(const ProjDatabase&) = delete;

    PJ_CONTEXT* Context() const { return context_; }

    // Every row of the query, its columns as texts (an SQL null as an empty text).
    void Query(const std::string& sql, const std::function<void(const std::vector<std::string>&)>& row) const;

    // The value of a key of the database's metadata table, empty when it has none.
    std::string Metadata(const std::string& key) const;

private:
    PJ_CONTEXT* context_;
    sqlite3* database_ = nullptr;
};

// A PROJ object that destroys itself.
class ProjObject {
public:
    explicit ProjObject(PJ* object = nullptr) : object_(object) {}
    ~ProjObject() { proj_destroy(object_); }
    ProjObject(ProjObject&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    ProjObject(const ProjObject&) = delete;
    ProjObject& operator=(const ProjObject&) = delete;
    ProjObject& operator=(ProjObject&&) = delete;

    PJ* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    PJ* object_;
};

}  // namespace tables
