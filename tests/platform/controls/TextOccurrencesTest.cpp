#include <tessaline/platform/controls/TextOccurrences.h>

#include <gtest/gtest.h>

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

TEST(TextOccurrences, WordCharactersAreLettersDigitsAndTheUnderscore) {
    for (const char c : std::string("aZ09_\xE9\xC9\x8A")) EXPECT_TRUE(IsWordCharacter(c)) << c;
    for (const char c : std::string(" -.\r\n\t\xD7\xF7\xA0")) EXPECT_FALSE(IsWordCharacter(c)) << c;
}

}  // namespace
}  // namespace tesl
