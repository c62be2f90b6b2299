#pragma once
#include <optional>

#include <tessaline/core/reference/ISurveyValueDomain.h>
#include <tessaline/platform/automation/Dictionary.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl {

// The value-domain table loaded from a delimited file: a header line, then records of
// domain, key and value. Names, keys and values are kept trimmed and upper-cased, each
// domain's keys in the order of the file.
class SurveyValueDomain final : public ISurveyValueDomain {
public:
    // Loads the table named by GetDomainFilePath, comma-delimited.
    static Ref<SurveyValueDomain> Create();

    // Replaces the table. Lines without exactly three fields are skipped. A key repeated in
    // its domain keeps its first value; that, and a file that cannot be read, is shown in a
    // message box (the description, " : ", the line) and the load goes on.
    void LoadTable(const Text& tableFileName, const Text& delimiter = ",") override;

    // The value of the key trimmed and upper-cased; empty when the domain lacks the key. The
    // domain is only trimmed, so it must be given in upper case. Raises run-time error 5
    // when the table has no such domain.
    Text LookupValue(const Text& domain, const Text& Key) override;

    // The domain's keys in the order of the file; raises run-time error 5 for a missing domain.
    std::vector<Text> LookupKeys(const Text& domain) override;

    // LookupValue's answer, or nothing when the table has no such domain: a lookup made for
    // every point of a survey learns of a missing domain without an error raised and caught.
    std::optional<Text> FindValue(const Text& domain, const Text& Key) const;

private:
    const Dictionary<Text>* FindDomain(const Text& domain) const;
    void AddRecord(const std::vector<Text>& fields);

    Dictionary<Dictionary<Text>> table_;
};

}  // namespace tesl
