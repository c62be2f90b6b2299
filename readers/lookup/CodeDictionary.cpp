/*
 * Loads a survey folder's custom point codes and looks up descriptions, with the custom codes
 * taking precedence over the value domain. Loading replaces the earlier codes as a whole and does
 * not merge the two sets.
 */
#include <tessaline/readers/lookup/CodeDictionary.h>

#include <optional>
#include <utility>
#include <vector>

#include <tessaline/core/errors/Utf16File.h>
#include <tessaline/core/files/FileInFolder.h>
#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/files/SurveyPath.h>
#include <tessaline/core/reference/TableText.h>
#include <tessaline/readers/lookup/DomainLookup.h>

namespace tesl {

void LoadCodeDictionary(IMonitor& survey, const Text& source, CodeDictionary& codes) {
    const std::optional<Text> path = FindFileIgnoringCase(SurveyFolderOf(survey.Filename()), "CODES.DAT");
    if (!path) return;
    // Emptied before the file is opened, so that a file that cannot be read leaves no codes.
    CodeDictionary held = std::move(codes);
    codes.RemoveAll();
    LineReader reader(*path);
    if (const Utf16Order order = reader.Utf16ByteOrder(); order != Utf16Order::NotUtf16) {
        // The old codes were only set aside, so they can be put back when the file turns out to be
        // UTF-16.
        codes = std::move(held);
        ReportUtf16FileBeside(order, survey, source, SurveyFileNameOf(*path), "point codes");
        return;
    }
    while (const std::optional<TextLine> line = reader.NextLine()) {
        // For "PK;x;Nail" the code is "PK" and the description "Nail"; fields in between are
        // ignored.
        const std::vector<Text> fields = SplitFields(line->text, ";");
        if (fields.size() < 2) continue;
        if (codes.Exists(fields.front())) codes.Remove(fields.front());
        codes.Add(fields.front(), fields.back());
    }
}

SharedText LookupCodeDescription(const Text& code, const CodeDictionary& codes) {
    if (codes.Exists(code)) return codes.Item(code);
    // Reached only for codes the folder's file lacks; this lookup may file an error-log entry.
    return LookupDomain("CODE", code);
}

}  // namespace tesl
