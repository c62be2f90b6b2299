/*
 * Collects domain, key and value records and passes on the keys that name a single value. Add
 * brings the key to one form with KeyText, then notes each distinct value under its domain and
 * key. Rows and Collisions divide the keys by the size of that set, so call them after the last
 * Add.
 */
#include "KeyTable.h"

namespace tables {

std::string KeyText(const std::string& text) {
    std::string key;
    for (char c : text) {
        if (c == ' ') {
            // A blank is added only after a non-blank, so at most one is left to drop at the end:
            // "  us  foot " becomes "US FOOT".
            if (!key.empty() && key.back() != ' ') key += ' ';
        } else {
            key += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    if (!key.empty() && key.back() == ' ') key.pop_back();
    return key;
}

void KeyTable::Add(const std::string& domain, const std::string& key, const std::string& value) {
    const std::pair<std::string, std::string> entry(domain, KeyText(key));
    if (entry.second.find(',') != std::string::npos || value.find(',') != std::string::npos) {
        refused_.push_back(domain + " key \"" + entry.second + "\" (" + value + "): holds a comma");
        return;
    }
    auto [found, added] = values_.try_emplace(entry);
    if (added) {
        order_.push_back(entry);
        firstValue_[entry] = value;
    }
    // Runs for a new key too, so no set is empty; a repeated value leaves its size unchanged.
    found->second.insert(value);
}

std::vector<KeyTable::Row> KeyTable::Rows() const {
    std::vector<Row> rows;
    for (const auto& entry : order_) {
        if (values_.at(entry).size() == 1) rows.push_back({entry.first, entry.second, firstValue_.at(entry)});
    }
    return rows;
}

std::vector<std::string> KeyTable::Collisions() const {
    std::vector<std::string> lines = refused_;
    for (const auto& entry : order_) {
        const std::set<std::string>& values = values_.at(entry);
        if (values.size() == 1) continue;
        std::string line = entry.first + " key \"" + entry.second + "\" would name";
        for (const std::string& value : values) line += " " + value;
        lines.push_back(line + ": left out");
    }
    return lines;
}

}  // namespace tables
