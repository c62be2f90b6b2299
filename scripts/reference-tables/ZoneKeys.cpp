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

// The older abbreviations crews still write for some states ("CALIF ZONE III"), where they
// differ from the postal one.
const std::map<std::string, std::vector<std::string>> kOldAbbreviations = {
    {"AL", {"ALA"}},   {"AZ", {"ARIZ"}},  {"AR", {"ARK"}},          {"CA", {"CALIF", "CAL"}},
    {"CO", {"COLO"}},  {"CT", {"CONN"}},  {"DE", {"DEL"}},          {"FL", {"FLA"}},
    {"IL", {"ILL"}},   {"IN", {"IND"}},   {"KS", {"KAN", "KANS"}},  {"MA", {"MASS"}},
    {"MI", {"MICH"}},  {"MN", {"MINN"}},  {"MS", {"MISS"}},         {"MT", {"MONT"}},
    {"NE", {"NEB", "NEBR"}}, {"NV", {"NEV"}}, {"NM", {"N MEX"}},    {"ND", {"N DAK"}},
    {"OK", {"OKLA"}},  {"OR", {"ORE", "OREG"}}, {"PA", {"PENN", "PENNA"}}, {"SD", {"S DAK"}},
    {"TN", {"TENN"}},  {"TX", {"TEX"}},   {"WA", {"WASH"}},         {"WV", {"W VA"}},
    {"WI", {"WIS", "WISC"}}, {"WY", {"WYO"}},
};

// Direction words and their abbreviations, the one letter first.
const std::map<std::string, std::vector<std::string>> kDirections = {
    {"NORTH", {"N", "NO"}}, {"SOUTH", {"S", "SO"}}, {"EAST", {"E"}}, {"WEST", {"W"}}, {"CENTRAL", {"C", "CEN", "CENT"}},
};

const char* const kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

const char* const kNamePrefixes[] = {"", "SPCS ", "SPC ", "STATE PLANE "};
const char* const kCodePrefixes[] = {"",     "FIPS ", "SPCS ", "SPC ",       "STATE PLANE ",
                                     "FIPS", "FIPS-", "ZONE ", "FIPS ZONE ", "SPCS ZONE "};

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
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

// Every way of writing the words, each word in one of its ways.
std::vector<std::string> Combinations(const std::vector<std::vector<std::string>>& waysOfWords) {
    std::vector<std::string> texts = {""};
    for (const std::vector<std::string>& ways : waysOfWords) {
        std::vector<std::string> longer;
        for (const std::string& text : texts) {
            for (const std::string& way : ways) longer.push_back(text.empty() ? way : text + " " + way);
        }
        texts = std::move(longer);
    }
    return texts;
}

// The ways of writing the zone part of a name (the text after the state).
struct ZoneWritings {
    std::vector<std::string> forms;       // taken alone, after every prefix and with the code
    std::vector<std::string> shortForms;  // as crews shorten them in a header: taken as they stand
    std::vector<std::string> glued;       // glued to the state's postal abbreviation ("NYLI", "CA3")
};

// Each named form also followed by ZONE: LA S ZONE, NY LONG ISLAND ZONE.
void AddZoneSuffix(std::vector<std::string>& forms) {
    const std::size_t named = forms.size();
    for (std::size_t i = 0; i < named; ++i) {
        const std::vector<std::string> formWords = Words(forms[i]);
        if (!formWords.empty() && formWords.front() != "ZONE" && formWords.back() != "ZONE" &&
            !ZoneNumber(formWords.back()) && formWords.back() != "1Z") {
            forms.push_back(forms[i] + " ZONE");
        }
    }
}

ZoneWritings ZoneForms(const std::string& part) {
    ZoneWritings zone;
    std::vector<std::string>& forms = zone.forms;
    forms.push_back(part);
    const std::vector<std::string> words = Words(part);
    if (part == "SINGLE ZONE") {
        forms.push_back("");
        forms.push_back("1Z");
        zone.glued.push_back("1Z");
    }
    // A state's one zone: SC ZONE, KY SINGLE, SC 1Z.
    if (part.empty() || part == "SINGLE ZONE") zone.shortForms = {"", "ZONE", "SINGLE", "SINGLE ZONE", "1Z"};
    std::vector<std::vector<std::string>> byLetter, byAnyAbbreviation;
    std::string letters;
    for (const std::string& word : words) {
        for (const auto& [name, abbreviations] : kDirections) {
            if (word != name && std::find(abbreviations.begin(), abbreviations.end(), word) == abbreviations.end()) {
                continue;
            }
            byLetter.push_back({name, abbreviations.front()});
            byAnyAbbreviation.push_back({name});
            byAnyAbbreviation.back().insert(byAnyAbbreviation.back().end(), abbreviations.begin(), abbreviations.end());
            letters += abbreviations.front();
        }
    }
    if (!words.empty() && byLetter.size() == words.size()) {
        for (const std::string& form : Combinations(byLetter)) forms.push_back(form);
        forms.push_back(letters);
        zone.glued.push_back(letters);
        // LA SO, TX CEN, TX SO CEN.
        for (const std::string& form : Combinations(byAnyAbbreviation)) zone.shortForms.push_back(form);
    } else if (words.size() > 1 && !ZoneNumber(words.back())) {
        // A name of several words by its initials: LONG ISLAND as LI, and as L.I. or L. I.
        std::string initials, dotted;
        for (const std::string& word : words) {
            initials += word[0];
            dotted += (dotted.empty() ? "" : " ") + std::string(1, word[0]) + ".";
        }
        forms.push_back(initials);
        zone.glued.push_back(initials);
        zone.shortForms.push_back(dotted);
        std::erase(dotted, ' ');
        zone.shortForms.push_back(dotted);
    }
    const bool numbered = (words.size() == 1 && ZoneNumber(words[0])) ||
                          (words.size() == 2 && words[0] == "ZONE" && ZoneNumber(words[1]));
    if (numbered) {
        const int n = ZoneNumber(words.back());
        for (const std::string& figure : {std::to_string(n), std::string(kRoman[n - 1])}) {
            forms.push_back(figure);
            forms.push_back("ZONE " + figure);
        }
        zone.glued.push_back(std::to_string(n));
    }
    AddZoneSuffix(forms);
    AddZoneSuffix(zone.shortForms);
    return zone;
}

// The FIPS codes as written: the code and the code without its leading zero.
std::vector<std::string> CodeForms(const std::string& fips) {
    std::vector<std::string> codes = {fips};
    const std::string bare = fips.substr(std::min(fips.find_first_not_of('0'), fips.size() - 1));
    if (bare != fips) codes.push_back(bare);
    return codes;
}

// A name of the zone, alone or after a prefix, and with the zone's code: LA SOUTH 1702,
// LOUISIANA SOUTH (1702), 1702 LA SOUTH, LA SOUTH FIPS 1702. A name with the postal
// abbreviation also as NGS and OPUS reports print the zone: SPC (1702 LA S), 1900(MD).
void AddName(KeyTable& keys, const std::string& name, const std::string& fips, bool postal) {
    for (const char* prefix : kNamePrefixes) keys.Add("PROJECTION", prefix + name, fips);
    for (const std::string& code : CodeForms(fips)) {
        for (const std::string& key :
             {name + " " + code, name + " (" + code + ")", code + " " + name, name + " FIPS " + code}) {
            keys.Add("PROJECTION", key, fips);
        }
        if (!postal) continue;
        for (const std::string& key : {"(" + code + " " + name + ")", "SPC (" + code + " " + name + ")",
                                       "SPCS (" + code + " " + name + ")", code + "(" + name + ")",
                                       code + " (" + name + ")"}) {
            keys.Add("PROJECTION", key, fips);
        }
    }
}

// The short forms of a zone, each as it stands: the state in any of its abbreviations, then the
// zone part after a blank, a hyphen or STATE PLANE (LA SO, LA-S, CALIF ZONE III, LA STATE PLANE
// SOUTH); the state alone where the form is empty.
void AddShortForms(KeyTable& keys, const State& state, const ZoneWritings& zone, const std::string& fips) {
    std::vector<std::string> stateForms = {state.name, state.postal};
    const auto old = kOldAbbreviations.find(state.postal);
    if (old != kOldAbbreviations.end()) stateForms.insert(stateForms.end(), old->second.begin(), old->second.end());
    for (const std::string& stateForm : stateForms) {
        for (const std::vector<std::string>* forms : {&zone.forms, &zone.shortForms}) {
            for (const std::string& form : *forms) {
                if (form.empty()) {
                    keys.Add("PROJECTION", stateForm, fips);
                    continue;
                }
                for (const char* joint : {" ", "-", " STATE PLANE "}) keys.Add("PROJECTION", stateForm + joint + form, fips);
            }
        }
    }
}

void AddCodeKeys(KeyTable& keys, const std::string& fips) {
    for (const std::string& code : CodeForms(fips)) {
        for (const char* prefix : kCodePrefixes) keys.Add("PROJECTION", prefix + code, fips);
    }
}

// California's zones as the California Coordinate System names them: CCS83 ZONE 6, CCS27 6.
void AddCaliforniaKeys(KeyTable& keys, const std::string& part, const std::string& fips) {
    const std::vector<std::string> words = Words(part);
    const int n = words.empty() ? 0 : ZoneNumber(words.back());
    if (!n) return;
    for (const char* system : {"CCS83", "CCS 83", "CCS27", "CCS 27", "CCS"}) {
        for (const std::string& figure : {std::to_string(n), std::string(kRoman[n - 1])}) {
            keys.Add("PROJECTION", std::string(system) + " ZONE " + figure, fips);
            keys.Add("PROJECTION", std::string(system) + " " + figure, fips);
        }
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
            const ZoneWritings zone = ZoneForms(part);
            for (const std::string& stateForm : {std::string(state->name), std::string(state->postal)}) {
                const bool postal = stateForm == state->postal;
                for (const std::string& zoneForm : zone.forms) {
                    AddName(keys, zoneForm.empty() ? stateForm : stateForm + " " + zoneForm, fips, postal);
                }
                if (zonesOf[state].size() == 1) AddName(keys, stateForm, fips, postal);
            }
            AddShortForms(keys, *state, zone, fips);
            for (const std::string& form : zone.glued) keys.Add("PROJECTION", state->postal + form, fips);
            if (std::string(state->postal) == "CA") AddCaliforniaKeys(keys, part, fips);
        }
    }
}

}  // namespace tables
