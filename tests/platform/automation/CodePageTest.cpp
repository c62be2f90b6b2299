#include <tessaline/platform/automation/CodePage.h>

#include <gtest/gtest.h>

#include <tessaline/platform/automation/Utf8Text.h>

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

struct Folding {
    const char* name;
    Text text;
    Text folded;
};

// Every byte of no valid UTF-8 sequence folds by the code page's rule; a valid sequence stays
// whole, and the code page's small letters written in UTF-8 become their UTF-8 capitals.
const Folding kFoldCases[] = {
    {"ASCII", "Line 7a_b, x-y", "LINE 7A_B, X-Y"},
    {"the code page's letters", "\xE4rger \xFF \x9A\x9C\x9E \xE9t\xE9", "\xC4RGER \x9F \x8A\x8C\x8E \xC9T\xC9"},
    {"the code page's signs", "\xF7\xD7\xDF\xB5\xAA\x80\x96\x92", "\xF7\xD7\xDF\xB5\xAA\x80\x96\x92"},
    {"UTF-8 small letters of the code page", "\xC3\xBC" "ber \xC3\xBAst\xC3\xAD", "\xC3\x9C" "BER \xC3\x9AST\xC3\x8D"},
    {"UTF-8 capitals", "\xC3\x9C" "BER \xC3\x9AST\xC3\x8D", "\xC3\x9C" "BER \xC3\x9AST\xC3\x8D"},
    {"y diaeresis, s and z caron, oe", "\xC3\xBF \xC5\xA1 \xC5\xBE \xC5\x93", "\xC5\xB8 \xC5\xA0 \xC5\xBD \xC5\x92"},
    {"UTF-8 signs beside letters", "\xC3\xB7\xC3\x97\xC3\x9F \xC2\xB5", "\xC3\xB7\xC3\x97\xC3\x9F \xC2\xB5"},
    {"three and four bytes", "line \xE2\x80\x93 owner\xE2\x80\x99s \xE2\x82\xAC \xF0\x9F\x8C\x8A",
     "LINE \xE2\x80\x93 OWNER\xE2\x80\x99S \xE2\x82\xAC \xF0\x9F\x8C\x8A"},
    {"letters the code page lacks", "\xC4\x85 \xCE\xB1 \xD0\xB4", "\xC4\x85 \xCE\xB1 \xD0\xB4"},
    {"a lead byte without its continuation", "\xC3" "a \xE9", "\xC3" "A \xC9"},
    {"a sequence cut short by the end", "a\xE2\x80", "A\xC2\x80"},
    {"a stray continuation byte", "\x9A\xBC", "\x8A\xBC"},
    {"overlong forms and a surrogate", "\xC0\xAF \xE0\x80\xAF \xED\xA0\x80", "\xC0\xAF \xC0\x80\xAF \xCD\xA0\x80"},
    {"code page bytes that form UTF-8", "\xC3\xA9", "\xC3\x89"},
    {"empty", "", ""},
};

TEST(CodePage, FoldCaseKeepsUtf8CharactersWholeAndFoldsTheCodePagesLetters) {
    for (const Folding& c : kFoldCases) {
        EXPECT_EQ(FoldCase(c.text), c.folded) << c.name;
    }
}

// ASCII is folded eight bytes at a time: every ASCII byte, in every place of such a word, folds
// as the code page's rule has it.
TEST(CodePage, FoldCaseFoldsEveryAsciiByteByTheCodePagesRule) {
    Text ascii;
    for (int byte = 0; byte < 0x80; ++byte) ascii += static_cast<char>(byte);
    for (std::size_t shift = 0; shift < 8; ++shift) {
        const Text text = Text(shift, '\x7F') + ascii;
        Text expected;
        for (const char c : text) expected += static_cast<char>(UpperCase1252(static_cast<unsigned char>(c)));
        EXPECT_EQ(FoldCase(text), expected) << shift;
    }
}

// A letter folds to the same capital whether a file holds it in the code page or in UTF-8.
TEST(CodePage, FoldCaseGivesEachLetterTheSameCapitalInEitherEncoding) {
    for (int byte = 0x80; byte < 256; ++byte) {
        const Text one(1, static_cast<char>(byte));
        const Text utf8 = MixedTextToUtf8(one);
        EXPECT_EQ(FoldCase(utf8), MixedTextToUtf8(FoldCase(one))) << byte;
    }
}

// Any piece of a text folds as it does within the whole text, a sequence that begins before
// the piece or ends after it included.
TEST(CodePage, FoldCaseOfAPieceIsThatPieceOfTheFoldedText) {
    for (const Folding& c : kFoldCases) {
        for (std::size_t from = 0; from <= c.text.size(); ++from) {
            for (std::size_t to = from; to <= c.text.size(); ++to) {
                Text piece = "left over";
                FoldCase(c.text, from, to, piece);
                EXPECT_EQ(piece, c.folded.substr(from, to - from)) << c.name << " " << from << ".." << to;
            }
        }
    }
}

TEST(CodePage, EveryByteIsACharacterThatGivesItBack) {
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(Byte1252Of(CodePoint1252(static_cast<unsigned char>(byte))), static_cast<char>(byte)) << byte;
    }
    EXPECT_EQ(CodePoint1252(0x80), U'\u20AC');
    EXPECT_EQ(CodePoint1252(0x81), U'\u0081');
    EXPECT_EQ(Byte1252Of(U'\u03B1'), '?');
}

TEST(CodePage, TheCharacterThatHoldsAByteIsReadInTheCodePage) {
    struct Case {
        Text text;
        std::size_t position;
        unsigned char byte;
    };
    const Case cases[] = {
        {"caf\xC3\xA9!", 3, 0xE9}, {"caf\xC3\xA9!", 4, 0xE9}, {"caf\xC3\xA9!", 5, '!'},
        {"caf\xE9!", 3, 0xE9},     {"a\xE2\x80\x93", 1, 0x96}, {"a\xE2\x80\x93", 3, 0x96},
        {"\xE2\x82\xAC", 2, 0x80}, {"\xCE\xB1", 0, '?'},       {"\xF0\x9F\x8C\x8A", 3, '?'},
        {"\xC3" "a", 0, 0xC3},     {"a\xE2\x80", 2, 0x80},     {"\xA9\xA9\xA9\xA9", 3, 0xA9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterIn1252(c.text, c.position), c.byte)
            << testing::PrintToString(c.text) << " at " << c.position;
    }
}

}  // namespace
}  // namespace tesl
