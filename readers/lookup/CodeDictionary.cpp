#include <tessaline/readers/lookup/CodeDictionary.h>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <tessaline/core/errors/Utf16File.h>
#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/reference/TableText.h>
#include <tessaline/platform/system/Services.h>
#include <tessaline/readers/lookup/DomainLookup.h>

namespace tesl {

void LoadCodeDictionary(IMonitor& survey, const Text& source, CodeDictionary& codes) {
    const Text path = (std::filesystem::path(survey.Filename()).parent_path() / "CODES.DAT").string();
    if (!CurrentServices().FileExists(path)) return;
    // Emptied before the file is opened, so that a file that cannot be read leaves no codes.
    CodeDictionary held = std::move(codes);
    codes.RemoveAll();
    LineReader reader(path);
    if (const Utf16Order order = reader.Utf16ByteOrder(); order != Utf16Order::NotUtf16) {
        codes = std::move(held);
        ReportUtf16FileBeside(order, survey, source, "CODES.DAT", "point codes");
        return;
    }
    while (const std::optional<TextLine> line = reader.NextLine()) {
        const std::vector<Text> fields = SplitFields(line->text, ";");
        if (fields.size() < 2) continue;
        if (codes.Exists(fields.front())) codes.Remove(fields.front());
        codes.Add(fields.front(), fields.back());
    }
}

SharedText LookupCodeDescription(const Text& code, const CodeDictionary& codes) {
    if (codes.Exists(code)) return codes.Item(code);
    return LookupDomain("CODE", code);
}

}  // namespace tesl
