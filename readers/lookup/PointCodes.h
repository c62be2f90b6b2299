#pragma once
#include <string_view>
#include <unordered_map>

#include <tessaline/readers/entities/PointCode.h>
#include <tessaline/readers/lookup/CodeDictionary.h>

namespace tesl {

// The codes a reading has met, each with its description, made once per code: the points of
// a code share one PointCode. A code whose description comes from a value-domain table that
// lacks the domain is not kept, so each of its lookups files its error-log entry as before.
class PointCodes {
public:
    // The code with its description as LookupCodeDescription gives it.
    SharedPointCode Find(std::string_view code, const CodeDictionary& codes);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<Text, SharedPointCode, Hash, std::equal_to<>> known_;
};

}  // namespace tesl
