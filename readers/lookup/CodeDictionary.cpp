#include <tessaline/readers/lookup/CodeDictionary.h>

#include <filesystem>
#include <optional>
#include <vector>

#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/reference/TableText.h>
#include <tessaline/platform/system/Services.h>
#include <tessaline/readers/lookup/DomainLookup.h>

namespace tesl {

void LoadCodeDictionary(const Text& surveyFileName, CodeDictionary& codes) {
    const Text path = (std::filesystem::path(surveyFileName).parent_path() / "CODES.DAT").string();
    if (!CurrentServices().FileExists(path)) return;
    codes.RemoveAll();
    LineReader reader(path);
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
