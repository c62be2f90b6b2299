#include <tessaline/platform/automation/KeyCompare.h>

#include <tessaline/platform/automation/CodePage.h>

namespace tesl {

Text CompareKey(std::string_view key, CompareMode mode) {
    Text folded(key);
    if (mode == vbTextCompare) {
        for (char& c : folded) c = static_cast<char>(UpperCase1252(static_cast<unsigned char>(c)));
    }
    return folded;
}

}  // namespace tesl
