#pragma once
#include <string_view>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// How the keyed containers compare their text keys: byte for byte, or ignoring case.
enum CompareMode : Long {
    vbBinaryCompare = 0,
    vbTextCompare = 1,
};

// The form under which a key is stored and looked up: the key itself for a binary compare,
// else the key upper-cased in the Windows-1252 code page, so accented letters fold too; a
// key saved as UTF-8 keeps its characters, its letters folding as the code page's do.
Text CompareKey(std::string_view key, CompareMode mode);

}  // namespace tesl
