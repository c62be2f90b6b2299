#include <tessaline/readers/lookup/PointCodes.h>

#include <optional>

#include <tessaline/readers/lookup/DomainLookup.h>

namespace tesl {

SharedPointCode PointCodes::Find(std::string_view code, const CodeDictionary& codes) {
    if (const auto found = known_.find(code); found != known_.end()) return found->second;
    const Text text(code);
    std::optional<SharedText> description;
    if (codes.Exists(text)) {
        description = codes.Item(text);
    } else if (std::optional<Text> value = FindInDomain("CODE", text)) {
        description = SharedText(std::move(*value));
    }
    if (!description) return SharedPointCode::Make(PointCode{text, LookupDomain("CODE", text)});
    SharedPointCode made = SharedPointCode::Make(PointCode{text, std::move(*description)});
    known_.emplace(text, made);
    return made;
}

}  // namespace tesl
