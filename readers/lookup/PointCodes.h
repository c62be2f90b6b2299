#pragma once
#include <string_view>
#include <unordered_map>

#include <tessaline/readers/entities/PointCode.h>
#include <tessaline/readers/lookup/CodeDictionary.h>

namespace tesl {

// The codes a reading has met, each with its description, made once per code: the points of
// a code share one PointCode. A code looked up in a value-domain table that lacks the domain
// has an empty description, and each of its lookups files the error-log entry again, so the
// log holds it whatever was removed from it meanwhile.
class PointCodes {
public:
    // The code with its description as LookupCodeDescription gives it.
    SharedPointCode Find(std::string_view code, const CodeDictionary& codes);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct Known {
        SharedPointCode code;
        // The entry each lookup of the code files, when the table lacks the domain.
        Text missingDomainEntry;
    };
    std::unordered_map<Text, Known, Hash, std::equal_to<>> known_;
};

}  // namespace tesl
