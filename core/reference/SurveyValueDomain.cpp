/*
 * Loads a table of value domains and answers lookups from it. table_ holds one inner dictionary
 * per domain name, and the inner one maps keys to values. Loading reports its failures in message
 * boxes: one while opening or reading ends the load and keeps what is already stored, one in a
 * record skips just that record. Both lookups go through FindDomain, and LookupValue is FindValue
 * with a missing domain turned into an error.
 */
#include <tessaline/core/reference/SurveyValueDomain.h>

#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/ReadingFailure.h>
#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/reference/ConfigurationPaths.h>
#include <tessaline/core/reference/ReferenceGuids.h>
#include <tessaline/core/reference/TableEncoding.h>
#include <tessaline/core/reference/TableText.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/system/Services.h>

namespace tesl {
namespace {

const ClassRegistration valueDomainRegistration({
    "Tesl.SurveyValueDomain",
    Guid::Parse(guids::CLSID_SurveyValueDomain),
    true,
    [] { return Ref<IObject>(SurveyValueDomain::Create()); },
});

// Called while the failure is handled. Running out of memory during a reading is no fault of
// the table: it ends the reading.
void ShowLoadError(const std::exception& failure, const Text& line) {
    PassOnDuringReading(failure);
    CurrentServices().MessageBox(Text(failure.what()) + " : " + QuoteLine(line), vbOKOnly, "");
}

}  // namespace

Ref<SurveyValueDomain> SurveyValueDomain::Create() {
    auto domain = MakeRef<SurveyValueDomain>();
    domain->LoadTable(GetDomainFilePath(), ",");
    return domain;
}

void SurveyValueDomain::LoadTable(const Text& tableFileName, const Text& delimiter) {
    table_.RemoveAll();
    // Optional because the reader is built inside the try but used after it. The handler returns,
    // so past that block it holds a reader.
    std::optional<LineReader> reader;
    try {
        reader.emplace(tableFileName);
        RefuseUtf16Table(*reader, tableFileName, "Tesl.SurveyValueDomain", "value domains");
        reader->NextLine();  // the header
    } catch (const std::exception& failure) {
        ShowLoadError(failure, "");
        return;
    }
    for (;;) {
        std::optional<TextLine> line;
        try {
            line = reader->NextLine();
        } catch (const std::exception& failure) {
            ShowLoadError(failure, "");
            return;
        }
        if (!line) return;
        // A failing record is shown and skipped; loading goes on with the next line.
        try {
            const std::vector<Text> fields = SplitFields(line->text, delimiter);
            if (fields.size() == 3) AddRecord(fields);
        } catch (const std::exception& failure) {
            ShowLoadError(failure, line->text);
        }
    }
}

void SurveyValueDomain::AddRecord(const std::vector<Text>& fields) {
    const Text name = TableKey(fields[0]);
    // The domain's first record creates its dictionary. The Add below raises for a key met before,
    // which leaves the first value in place and ends in LoadTable's handler for single records.
    if (!table_.Exists(name)) table_.Add(name, Dictionary<Text>{});
    table_.Item(name).Add(TableKey(fields[1]), TableKey(fields[2]));
}

const Dictionary<Text>* SurveyValueDomain::FindDomain(const Text& domain) const {
    const std::string_view name = TrimBlanks(domain);
    // The pointer leads into table_, so it is good only until the next LoadTable.
    return table_.Exists(name) ? &table_.Item(name) : nullptr;
}

std::optional<Text> SurveyValueDomain::FindValue(const Text& domain, const Text& Key) const {
    const Dictionary<Text>* values = FindDomain(domain);
    if (!values) return std::nullopt;
    const Text key = TableKey(Key);
    // Three outcomes: nullopt for no such domain, an empty text for a domain without the key, else
    // the value. A key stored with an empty value looks the same as a missing key.
    return values->Exists(key) ? values->Item(key) : Text{};
}

Text SurveyValueDomain::LookupValue(const Text& domain, const Text& Key) {
    std::optional<Text> value = FindValue(domain, Key);
    if (!value) RaiseRuntimeError(InvalidProcedureCall);
    return std::move(*value);
}

std::vector<Text> SurveyValueDomain::LookupKeys(const Text& domain) {
    const Dictionary<Text>* values = FindDomain(domain);
    if (!values) RaiseRuntimeError(InvalidProcedureCall);
    return values->Keys();
}

}  // namespace tesl

