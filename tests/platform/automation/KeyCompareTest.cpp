#include <tessaline/platform/automation/KeyCompare.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

// Two keys that a text compare takes for the same key, or not; a binary compare never does
// unless they are the same bytes.
TEST(CompareKey, ATextCompareMatchesALetterOnlyWithItsOtherCase) {
    struct Case {
        const char* first;
        const char* second;
        bool same;
    };
    const Case cases[] = {
        {"Smith", "SMITH", true},
        {"caf\xE9", "CAF\xC9", true},                                   // the code page's e acute
        {"caf\xC3\xA9", "CAF\xC3\x89", true},                           // the same in UTF-8
        {"\xC3\xBAst\xC3\xAD", "\xC3\x9AST\xC3\x8D", true},             // usti and USTI, accented
        {"\xC3\x9AST\xC3\x8D", "\xC3\x8AST\xC3\x8D", false},            // U acute is no E circumflex
        {"\xC3\x9C" "ber", "\xC3\x8C" "BER", false},                    // U umlaut is no I grave
        {"owner\xE2\x80\x99s", "OWNER\xE2\x80\x99S", true},             // a UTF-8 quote kept whole
        {"owner\xE2\x80\x99s", "OWNER\xC2\x80\x99S", false},
        {"\xC5\xA1" "ibenik", "\xC5\xA0" "IBENIK", true},               // s caron in UTF-8
        {"\xC4\x85", "\xC4\x84", false},                                // a letter the code page lacks
        {"line 7", "LINE 7 ", false},
    };
    for (const Case& c : cases) {
        const std::string name = testing::PrintToString(std::string(c.first)) + " / " +
                                 testing::PrintToString(std::string(c.second));
        EXPECT_EQ(CompareKey(c.first, vbTextCompare) == CompareKey(c.second, vbTextCompare), c.same) << name;
        EXPECT_EQ(CompareKey(c.first, vbBinaryCompare), c.first) << name;
    }
}

}  // namespace
}  // namespace tesl
