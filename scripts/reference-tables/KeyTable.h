#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tables {

// The records of DOMAINS.csv as they are added: a key repeated with the same value is one
// record; a key given two values in its domain is no record at all, since the table would
// keep whichever came first.
class KeyTable {
public:
    struct Row {
        std::string domain, key, value;
    };

    // The key as the table stores it: blanks collapsed and trimmed, upper-cased. A key with a
    // comma cannot be a field of the table; it is refused and told among the collisions.
    void Add(const std::string& domain, const std::string& key, const std::string& value);

    // The records in the order their keys were first added, colliding keys left out.
    std::vector<Row> Rows() const;

    // One line per key left out: its domain, the key and the values it would have named.
    std::vector<std::string> Collisions() const;

private:
    std::vector<std::pair<std::string, std::string>> order_;  // domain, key
    std::map<std::pair<std::string, std::string>, std::set<std::string>> values_;
    std::map<std::pair<std::string, std::string>, std::string> firstValue_;
    std::vector<std::string> refused_;
};

// Upper-cased ASCII letters, runs of blanks as one, no blank at either end.
std::string KeyText(const std::string& text);

}  // namespace tables
