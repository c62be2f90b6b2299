#include <tessaline/platform/automation/CodePage.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

TEST(CodePage, LettersOfWindows1252) {
    struct Case {
        unsigned char c;
        bool letter;
        unsigned char upper;
    };
    const Case cases[] = {
        {'a', true, 'A'},   {'Z', true, 'Z'},   {'0', false, '0'},  {'_', false, '_'},  {' ', false, ' '},
        {0xE4, true, 0xC4}, {0xC4, true, 0xC4}, {0xFF, true, 0x9F}, {0x9A, true, 0x8A}, {0xDF, true, 0xDF},
        {0xD7, false, 0xD7}, {0xF7, false, 0xF7}, {0xAA, true, 0xAA}, {0xB0, false, 0xB0}, {0x80, false, 0x80},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLetter1252(c.c), c.letter) << int{c.c};
        EXPECT_EQ(UpperCase1252(c.c), c.upper) << int{c.c};
    }
}

}  // namespace
}  // namespace tesl
