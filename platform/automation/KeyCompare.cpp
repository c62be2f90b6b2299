/*
 * Reduces keys to one comparable form, so equal results mean matching keys.
 */
#include <tessaline/platform/automation/KeyCompare.h>

#include <tessaline/platform/automation/CodePage.h>

namespace tesl {

Text CompareKey(std::string_view key, CompareMode mode) { return mode == vbTextCompare ? FoldCase(key) : Text(key); }

}  // namespace tesl
