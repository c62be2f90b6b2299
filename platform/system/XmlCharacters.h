#pragma once
#include <string_view>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The characters XML 1.0 cannot hold, even as a character reference: the control characters
// other than tab, line feed and carriage return, and U+FFFE and U+FFFF. A garbled transfer
// leaves them in a survey's texts; another XML reader refuses a whole file that holds one.
// DEL and the C1 controls (U+0080 to U+009F) are XML 1.0 characters.

// Whether the UTF-8 text holds such a character.
bool HoldsNonXmlCharacter(std::string_view utf8);

// The UTF-8 text without them, every other byte kept.
Text WithoutNonXmlCharacters(std::string_view utf8);

}  // namespace tesl
