#include <tessaline/platform/automation/Utf8Text.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

struct Utf8Case {
    const char* name;
    Text text;
    Text utf8;
};

// Valid UTF-8 multi-byte sequences are kept; every other byte is read as Windows-1252.
const Utf8Case utf8Cases[] = {
    {"empty", "", ""},
    {"ASCII and control bytes", Text("a\r\n\t\0\x7F", 6), Text("a\r\n\t\0\x7F", 6)},
    {"Latin letters", "Ren\xE9" "e \xC9TAT \xFF", "Ren\xC3\xA9" "e \xC3\x89TAT \xC3\xBF"},
    {"the signs of 0x80 to 0x9F", "\x80\x85\x93\x94\x96\x99\x9F",
     "\xE2\x82\xAC\xE2\x80\xA6\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\x93\xE2\x84\xA2\xC5\xB8"},
    {"undefined bytes become C1 controls", "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"UTF-8 of two, three and four bytes", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\x8A",
     "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\x8A"},
    {"a UTF-8 folder and a Windows-1252 name", "/data/\xC3\xA9t\xC3\xA9/r\xE9seau.bl",
     "/data/\xC3\xA9t\xC3\xA9/r\xC3\xA9seau.bl"},
    {"an en dash in UTF-8 beside one in Windows-1252", "\xE2\x80\x93 \x96", "\xE2\x80\x93 \xE2\x80\x93"},
    {"the lowest and highest multi-byte code points", "\xC2\x80 \xF4\x8F\xBF\xBF", "\xC2\x80 \xF4\x8F\xBF\xBF"},
    {"a stray continuation byte", "\xA9", "\xC2\xA9"},
    {"a lead byte without its continuation", "\xC3" "A", "\xC3\x83" "A"},
    {"a sequence cut short by the end", "\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},
    {"overlong forms", "\xC0\xAF\xE0\x80\xAF", "\xC3\x80\xC2\xAF\xC3\xA0\xE2\x82\xAC\xC2\xAF"},
    {"a surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
};

TEST(Utf8Text, KeepsValidUtf8AndReadsEveryOtherByteAsWindows1252) {
    for (const Utf8Case& c : utf8Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MixedTextToUtf8(c.text), c.utf8);
        // What leaves the library leaves it unchanged a second time.
        EXPECT_EQ(MixedTextToUtf8(c.utf8), c.utf8);
    }
}

// A byte alone is never a multi-byte sequence, so each is its code page character.
TEST(Utf8Text, EveryByteOfTheCodePageComesBackFromItsUtf8) {
    for (int byte = 1; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const Text one(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToWindows1252(MixedTextToUtf8(one)), one);
    }
}

TEST(Utf8Text, CharactersOutsideTheCodePageAndInvalidBytesBecomeQuestionMarks) {
    const struct {
        const char* name;
        Text utf8;
        Text windows1252;
    } cases[] = {
        {"outside the code page", "\xE2\x9C\x93 \xF0\x9F\x8C\x8A \xC4\x80", "? ? ?"},
        {"invalid bytes", "a\xC3" "b\xFF\xED\xA0\x80", "a?b????"},
        {"kept zeros", Text("a\0b", 3), Text("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.windows1252);
    }
}

// What the host types in: every character of the code page, and a raw byte, which is taken
// for the code page's own; the first character outside it is named and ends the text.
TEST(Utf8Text, TypedTextsBecomeTheCodePageOrNameTheCharacterItLacks) {
    const struct {
        const char* name;
        Text typed;
        Text windows1252;
        Text unheld;
        char32_t code;
    } cases[] = {
        {"ASCII", "JOB 7", "JOB 7", "", 0},
        {"letters and signs of the code page", "caf\xC3\xA9 \xE2\x82\xAC \xC2\x81", "caf\xE9 \x80 \x81", "", 0},
        {"a raw byte of the code page", "caf\xE9", "caf\xE9", "", 0},
        {"a letter outside it", "J\xC5\x90" "B \xE2\x9C\x93", "J", "\xC5\x90", 0x150},
        {"a four-byte character", "a\xF0\x9F\x8C\x8A", "a", "\xF0\x9F\x8C\x8A", 0x1F30A},
        {"a C1 control the code page does not keep", "\xC2\x80", "", "\xC2\x80", 0x80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TypedWindows1252 typed = TypedToWindows1252(c.typed);
        EXPECT_EQ(typed.text, c.windows1252);
        EXPECT_EQ(typed.unheld, c.unheld);
        EXPECT_EQ(typed.unheldCode, c.code);
    }
}

}  // namespace
}  // namespace tesl
