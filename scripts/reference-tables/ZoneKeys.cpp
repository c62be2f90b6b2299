#include "ZoneKeys.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace tables {
namespace {

struct State {
    const char* name;
    const char* postal;
};

const State kStates[] = {
    {"ALABAMA", "AL"},        {"ALASKA", "AK"},         {"AMERICAN SAMOA", "AS"}, {"ARIZONA", "AZ"},
    {"ARKANSAS", "AR"},       {"CALIFORNIA", "CA"},     {"COLORADO", "CO"},       {"CONNECTICUT", "CT"},
    {"DELAWARE", "DE"},       {"FLORIDA", "FL"},        {"GEORGIA", "GA"},        {"GUAM", "GU"},
    {"HAWAII", "HI"},         {"IDAHO", "ID"},          {"ILLINOIS", "IL"},       {"INDIANA", "IN"},
    {"IOWA", "IA"},           {"KANSAS", "KS"},         {"KENTUCKY", "KY"},       {"LOUISIANA", "LA"},
    {"MAINE", "ME"},          {"MARYLAND", "MD"},       {"MASSACHUSETTS", "MA"},  {"MICHIGAN", "MI"},
    {"MINNESOTA", "MN"},      {"MISSISSIPPI", "MS"},    {"MISSOURI", "MO"},       {"MONTANA", "MT"},
    {"NEBRASKA", "NE"},       {"NEVADA", "NV"},         {"NEW HAMPSHIRE", "NH"},  {"NEW JERSEY", "NJ"},
    {"NEW MEXICO", "NM"},     {"NEW YORK", "NY"},       {"NORTH CAROLINA", "NC"}, {"NORTH DAKOTA", "ND"},
    {"OHIO", "OH"},           {"OKLAHOMA", "OK"},       {"OREGON", "OR"},         {"PENNSYLVANIA", "PA"},
    {"PUERTO RICO", "PR"},    {"RHODE ISLAND", "RI"},   {"SOUTH CAROLINA", "SC"}, {"SOUTH DAKOTA", "SD"},
    {"TENNESSEE", "TN"},      {"TEXAS", "TX"},          {"UTAH", "UT"},           {"VERMONT", "VT"},
    {"VIRGIN ISLANDS", "VI"}, {"VIRGINIA", "VA"},       {"WASHINGTON", "WA"},     {"WEST VIRGINIA", "WV"},
    {"WISCONSIN", "WI"},      {"WYOMING", "WY"},
};

// Direction words, spelled out and abbreviated.
const std::map<std::string, std::string> kDirections = {
    {"NORTH", "N"}, {"SOUTH", "S"}, {"EAST", "E"}, {"WEST", "W"}, {"CENTRAL", "C"},
};

const char* const kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

const char* const kNamePrefixes[] = {"", "SPCS ", "SPC ", "STATE PLANE "};
const char* const kCodePrefixes[] = {"", "FIPS ", "SPCS ", "SPC ", "STATE PLANE "};

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// A name of the database in the form of a key: blanks for underscores, "AND" for "&", no dots.
std::string NameText(const std::string& name) {
    std::string text;
    for (char c : name) {
        if (c == '_') text += ' ';
        else if (c == '&') text += " AND ";
        else if (c != '.') text += c;
    }
    return KeyText(text);
}

// The state whose name begins the text (the longest such), or none.
const State* StateOf(const std::string& name) {
    const State* found = nullptr;
    for (const State& state : kStates) {
        const std::string stateName = state.name;
        const bool begins =
            name.starts_with(stateName) && (name.size() == stateName.size() || name[stateName.size()] == ' ');
        if (begins && (!found || stateName.size() > std::string(found->name).size())) found = &state;
    }
    return found;
}

// 1 to 10 written in arabic or roman figures; 0 for anything else.
int ZoneNumber(const std::string& word) {
    for (int n = 1; n <= 10; ++n) {
        if (word == std::to_string(n) || word == kRoman[n - 1]) return n;
    }
    return 0;
}

// The ways of writing the zone part of a name (the text after the state).
std::vector<std::string> ZoneForms(const std::string& part) {
    std::vector<std::string> forms = {part};
    const std::vector<std::string> words = Words(part);
    if (part == "SINGLE ZONE") forms.push_back("");
    std::vector<std::string> spelled;
    std::string letters;
    for (const std::string& word : words) {
        for (const auto& [name, letter] : kDirections) {
            if (word == name || word == letter) {
                spelled.push_back(name);
                letters += letter;
            }
        }
    }
    if (!words.empty() && spelled.size() == words.size()) {
        forms.push_back(Joined(spelled));
        forms.push_back(Joined(spelled) + " ZONE");
        forms.push_back(letters);
    }
    const bool numbered = (words.size() == 1 && ZoneNumber(words[0])) ||
                          (words.size() == 2 && words[0] == "ZONE" && ZoneNumber(words[1]));
    if (numbered) {
        const int n = ZoneNumber(words.back());
        for (const std::string& figure : {std::to_string(n), std::string(kRoman[n - 1])}) {
            forms.push_back(figure);
            forms.push_back("ZONE " + figure);
        }
    }
    return forms;
}

void AddPrefixed(KeyTable& keys, const std::string& key, const std::string& fips) {
    for (const char* prefix : kNamePrefixes) keys.Add("PROJECTION", prefix + key, fips);
}

void AddCodeKeys(KeyTable& keys, const std::string& fips) {
    std::vector<std::string> codes = {fips};
    const std::string bare = fips.substr(std::min(fips.find_first_not_of('0'), fips.size() - 1));
    if (bare != fips) codes.push_back(bare);
    for (const std::string& code : codes) {
        for (const char* prefix : kCodePrefixes) keys.Add("PROJECTION", prefix + code, fips);
    }
}

}  // namespace

void AddZoneKeys(const std::vector<System>& systems, KeyTable& keys, std::vector<std::string>& problems) {
    // Each zone's names in the order met, split into state and zone part.
    std::map<std::string, std::vector<std::pair<const State*, std::string>>> namesOf;
    std::map<const State*, std::set<std::string>> zonesOf;
    for (const System& system : systems) {
        if (system.kind != SystemKind::StatePlane) continue;
        auto& names = namesOf[system.zone];
        for (const std::string& written : system.zoneNames) {
            const std::string name = NameText(written);
            const State* state = StateOf(name);
            if (!state) {
                problems.push_back("zone " + system.zone + ": no state in the name \"" + written + "\"");
                continue;
            }
            std::pair<const State*, std::string> split(state, KeyText(name.substr(std::string(state->name).size())));
            if (std::find(names.begin(), names.end(), split) == names.end()) names.push_back(split);
            zonesOf[state].insert(system.zone);
        }
    }
    for (const auto& [fips, names] : namesOf) {
        AddCodeKeys(keys, fips);
        for (const auto& [state, part] : names) {
            for (const std::string& stateForm : {std::string(state->name), std::string(state->postal)}) {
                for (const std::string& zoneForm : ZoneForms(part)) {
                    AddPrefixed(keys, zoneForm.empty() ? stateForm : stateForm + " " + zoneForm, fips);
                }
                if (zonesOf[state].size() == 1) AddPrefixed(keys, stateForm, fips);
            }
        }
    }
}

}  // namespace tables
