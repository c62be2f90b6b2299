/*
 * Resolves a code to one shared PointCode, trying the dictionary first and the "CODE" domain
 * second, and answers repeats from known_ without another lookup.
 */
#include <tessaline/readers/lookup/PointCodes.h>

#include <optional>

#include <tessaline/readers/lookup/DomainLookup.h>

namespace tesl {

SharedPointCode PointCodes::Find(std::string_view code, const CodeDictionary& codes) {
    if (const auto found = known_.find(code); found != known_.end()) {
        if (!found->second.missingDomainEntry.empty()) FileInvalidValue(found->second.missingDomainEntry);
        return found->second.code;
    }
    const Text text(code);
    Known known;
    if (codes.Exists(text)) {
        known.code = SharedPointCode::Make(PointCode{text, codes.Item(text)});
    } else if (std::optional<Text> value = FindInDomain("CODE", text)) {
        known.code = SharedPointCode::Make(PointCode{text, std::move(*value)});
    } else {
        known.missingDomainEntry = InvalidValueEntry("CODE", text);
        FileInvalidValue(known.missingDomainEntry);
        known.code = SharedPointCode::Make(PointCode{text, SharedText()});
    }
    // The key is the owned copy in text, since the caller's view need not outlive the call. The
    // code is read back from the stored entry because known has been moved from.
    return known_.emplace(text, std::move(known)).first->second.code;
}

}  // namespace tesl
