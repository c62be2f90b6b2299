#include <tessaline/host/TypedText.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <tessaline/host/PrintedValues.h>
#include <tessaline/platform/automation/Utf8Text.h>

namespace tesl {
namespace {

// "U+00E9": how a character is named where its glyph may not show.
Text CodePointName(char32_t code) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code));
    return buffer;
}

// The names of a folder's entries; none when it cannot be listed.
std::vector<Text> EntryNames(const std::filesystem::path& folder) {
    std::vector<Text> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    return names;
}

// The entry of `folder` that a typed part of a path stands for, when it is not there by its
// own bytes; none when it is, or when no entry stands for it.
std::optional<Text> PartTypedAs(const std::filesystem::path& folder, const std::filesystem::path& part) {
    if (part.empty() || part.has_root_path() || part == "." || part == "..") return std::nullopt;
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(folder / part, error))) return std::nullopt;
    return NameTypedAs(part.string(), EntryNames(folder.empty() ? "." : folder));
}

}  // namespace

bool PrintsAsUtf8(std::string_view text) { return !IsAscii(text) && MixedTextToUtf8(text) == text; }

MetText TextMeeting(std::string_view typed, std::string_view met) {
    if (PrintsAsUtf8(met)) return {Text(typed), std::nullopt};
    const TypedWindows1252 converted = TypedToWindows1252(typed);
    if (converted.unheld.empty()) return {converted.text, std::nullopt};
    return {{}, QuotedText(converted.unheld) + " (" + CodePointName(converted.unheldCode) +
                    ") has no place in Windows-1252"};
}

std::optional<Text> NameTypedAs(std::string_view typed, const std::vector<Text>& names) {
    if (std::find(names.begin(), names.end(), typed) != names.end()) return Text(typed);
    for (const Text& name : names) {
        if (MixedTextToUtf8(name) == typed) return name;
    }
    return std::nullopt;
}

Text PathTypedAs(const Text& typed) {
    const std::filesystem::path path(typed);
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) return typed;
    std::filesystem::path found;
    bool changed = false;
    for (const std::filesystem::path& part : path) {
        const std::optional<Text> name = PartTypedAs(found, part);
        changed = changed || name;
        found /= name ? std::filesystem::path(*name) : part;
    }
    return changed ? found.string() : typed;
}

}  // namespace tesl
