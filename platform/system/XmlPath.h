#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The highest index a path may give: a repeated group holds at most 32768 entries.
inline constexpr Long kMaxXmlPathIndex = 32767;

// One step of an element path: an element name and which of the parent's children of that
// name it means, counting from 0.
struct TESL_API XmlPathStep {
    Text name;
    Long index = 0;
    bool indexed = false;
};

// Whether the text is an element name that saves as well-formed XML: a letter, '_' or a byte
// of a multi-byte UTF-8 character first, then those, digits, '-', '.' or ':'.
bool IsXmlName(std::string_view name);

// The steps of a path like "idinfo/citation/citeinfo/title" or "pelux/gages/gageread[2]/name".
// These paths are no XPath and no XPath engine ever sees them: nothing for an empty path, an
// empty step, a name that is not an element name, or an index that is not decimal digits
// from 0 to kMaxXmlPathIndex in brackets.
std::optional<std::vector<XmlPathStep>> ParseXmlPath(std::string_view path);

}  // namespace tesl
