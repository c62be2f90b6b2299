#include <tessaline/platform/controls/TextOccurrences.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <tessaline/platform/automation/CodePage.h>

namespace tesl {
namespace {

std::vector<std::size_t> All(const std::string& text, const std::string& pattern, bool matchCase,
                             std::size_t from = 0, std::size_t to = std::string::npos) {
    TextOccurrences occurrences(text, pattern, matchCase, from, to);
    std::vector<std::size_t> found;
    while (const auto at = occurrences.Next()) found.push_back(*at);
    return found;
}

TEST(TextOccurrences, WalksEveryOccurrenceInTheRangeOverlappingOnesToo) {
    const struct {
        const char* text;
        const char* pattern;
        bool matchCase;
        std::size_t from, to;
        std::vector<std::size_t> found;
    } cases[] = {
        {"aaaa", "aa", true, 0, 4, {0, 1, 2}},
        {"abababab", "abab", true, 0, 8, {0, 2, 4}},
        {"aaab", "aab", true, 0, 4, {1}},
        {"aabaabaaab", "aabaaab", true, 0, 10, {3}},
        {"aAaA", "aa", false, 0, 4, {0, 1, 2}},
        {"aAaA", "aa", true, 0, 4, {}},
        {"\xE4rger \xC4RGER", "\xC4rger", false, 0, 12, {0, 6}},  // Windows-1252 a and A umlaut
        {"abcabc", "abc", true, 1, 6, {3}},
        {"abcabc", "abc", true, 0, 5, {0}},   // an occurrence must end by the range's end
        {"abcabc", "abc", true, 4, 2, {}},    // a range that ends before it starts
        {"abc", "abc", true, 0, 100, {0}},    // an end past the text is the text's end
        {"abc", "", true, 0, 3, {}},          // an empty pattern has no occurrence
        {"", "a", true, 0, 0, {}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(All(test.text, test.pattern, test.matchCase, test.from, test.to), test.found)
            << test.text << " / " << test.pattern << " " << test.from << ".." << test.to;
    }
}

// Every text of up to six letters over a, A and b, every pattern of up to three: the one
// scan finds what comparing at each position finds.
TEST(TextOccurrences, AgreesWithComparingAtEachPosition) {
    const std::string letters = "aAb";
    std::vector<std::string> words{""};
    for (std::size_t begin = 0; words.back().size() < 6;) {
        const std::size_t end = words.size();
        for (std::size_t i = begin; i < end; ++i) {
            for (const char c : letters) words.push_back(words[i] + c);
        }
        begin = end;
    }
    const auto same = [](char a, char b, bool matchCase) {
        return matchCase ? a == b : UpperCase1252(static_cast<unsigned char>(a)) == UpperCase1252(static_cast<unsigned char>(b));
    };
    for (const std::string& text : words) {
        for (const std::string& pattern : words) {
            if (pattern.empty() || pattern.size() > 3) continue;
            for (const bool matchCase : {false, true}) {
                std::vector<std::size_t> expected;
                for (std::size_t at = 0; at + pattern.size() <= text.size(); ++at) {
                    std::size_t i = 0;
                    while (i < pattern.size() && same(text[at + i], pattern[i], matchCase)) ++i;
                    if (i == pattern.size()) expected.push_back(at);
                }
                ASSERT_EQ(All(text, pattern, matchCase), expected) << text << " / " << pattern << " " << matchCase;
            }
        }
    }
}

// Ignoring case, a UTF-8 character matches itself or its other case, never the character
// whose code page bytes its own bytes would fold to; the code page's letters and ASCII match
// as they always did.
TEST(TextOccurrences, IgnoringCaseAUtf8CharacterMatchesOnlyItselfOrItsOtherCase) {
    const Text usti = "OUTFALL \xC3\x9AST\xC3\x8D RIVER";  // U and I acute, in UTF-8
    const struct {
        Text text;
        const char* pattern;
        bool matchCase;
        std::vector<std::size_t> found;
    } cases[] = {
        {usti, "\xC3\x8AST", false, {}},                  // E circumflex
        {usti, "\xC3\xBAst\xC3\xAD", false, {8}},
        {usti, "\xC3\x9AST\xC3\x8D river", false, {8}},
        {usti, "\xC3\xBAst\xC3\xAD", true, {}},
        {usti, "\xC3\x9AST", true, {8}},
        {"\xDAST\xCD RIVER", "\xFAst\xED", false, {0}},   // the same in the code page
        {"\xDAST\xCD RIVER", "\xCAST", false, {}},
        {"owner\xE2\x80\x99s OWNER\xE2\x80\x99S", "OWNER\xE2\x80\x99S", false, {0, 10}},
        {"\xE2\x80\x93 \xC2\x80", "\xC2\x80", false, {4}}, // no dash folds into another character
        {"\xC5\xA1\xC5\xA0 \x9A\x8A", "\xC5\xA0", false, {0, 2}},
        {"\xC5\xA1\xC5\xA0 \x9A\x8A", "\x8A", false, {5, 6}},
        {"Line line LINE", "lInE", false, {0, 5, 10}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(All(test.text, test.pattern, test.matchCase), test.found)
            << testing::PrintToString(test.text) << " / " << testing::PrintToString(std::string(test.pattern))
            << (test.matchCase ? " match case" : "");
    }
}

// Ignoring case, the text is folded a piece at a time from where the walk starts, each piece
// twice as large as the one before, up to 64 KiB. Occurrences and UTF-8 characters placed
// across every edge of those pieces, and a walk starting inside a character, are found as
// folding the whole text and comparing at each position finds them.
TEST(TextOccurrences, IgnoringCaseFindsWhatFoldingTheWholeTextFinds) {
    const Text pattern = "\xC3\x9AST\xC3\x8D";  // USTI with accents, in UTF-8
    const Text foldedPattern = FoldCase(pattern);
    const std::vector<Text> written = {"\xC3\xBAst\xC3\xAD", "\xC3\x8AST\xC3\x8D", "\xC3\xBA", "\xE2\x80\x99"};
    for (const std::size_t from : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
        std::vector<std::size_t> edges;
        for (std::size_t edge = from + 256, piece = 512; edge < 139000;
             edge += piece, piece = std::min(piece * 2, std::size_t{65536})) {
            edges.push_back(edge);
        }
        for (int shift = -6; shift <= 6; ++shift) {
            Text text = "\xC3\xBA" + Text(140000, 'x');
            for (std::size_t i = 0; i < edges.size(); ++i) {
                const Text& word = written[i % written.size()];
                text.replace(edges[i] + shift, word.size(), word);
            }
            const std::size_t to = text.size() - 3;
            text.replace(to - pattern.size(), pattern.size(), "\xC3\xBAsT\xC3\xAD");
            const Text folded = FoldCase(text);
            std::vector<std::size_t> expected;
            for (std::size_t at = from; at + foldedPattern.size() <= to; ++at) {
                if (folded.compare(at, foldedPattern.size(), foldedPattern) == 0) expected.push_back(at);
            }
            ASSERT_GE(expected.size(), 3u);
            ASSERT_EQ(All(text, pattern, false, from, to), expected) << "from " << from << ", shift " << shift;
        }
    }
}

TEST(TextOccurrences, WordCharactersAreLettersDigitsAndTheUnderscore) {
    for (const char c : std::string("aZ09_\xE9\xC9\x8A")) EXPECT_TRUE(IsWordCharacter(c)) << c;
    for (const char c : std::string(" -.\r\n\t\xD7\xF7\xA0")) EXPECT_FALSE(IsWordCharacter(c)) << c;
}

// A UTF-8 character beside a match is read as its character: a letter of the code page is a
// word character in either encoding, a dash, a quote or a character the code page lacks none.
TEST(TextOccurrences, AUtf8CharacterIsAWordCharacterWhenTheCodePageHasItAsALetter) {
    const struct {
        const char* text;
        std::size_t position;
        bool word;
    } cases[] = {
        {"caf\xC3\xA9ine", 3, true},  {"caf\xC3\xA9ine", 4, true},  {"caf\xE9ine", 3, true},
        {"\xC5\xA1", 1, true},        {"\xC3\x97", 1, false},       {"owner\xE2\x80\x99s", 5, false},
        {"owner\xE2\x80\x99s", 7, false}, {"\xE2\x80\x93", 0, false}, {"\xCE\xB1", 1, false},
        {"\xC3" "a", 0, true},        {"a_1", 1, true},             {"a-1", 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsWordCharacterAt(c.text, c.position), c.word)
            << testing::PrintToString(std::string(c.text)) << " at " << c.position;
    }
}

}  // namespace
}  // namespace tesl
