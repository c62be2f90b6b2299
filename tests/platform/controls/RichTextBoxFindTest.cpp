#include <tessaline/platform/controls/RichTextBox.h>

#include <gtest/gtest.h>

#include <optional>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

//                          0         1         2
//                          01234567890123456789012345678
constexpr const char* kText = "a line b baseline LINE line_x";

struct FindCase {
    const char* find;
    std::optional<Long> start;
    std::optional<Long> end;
    Long options;
    Long found;
};

const FindCase kFindCases[] = {
    {"line", 0, 29, 0, 2},
    {"line", 3, 29, 0, 13},  // inside baseline
    {"line", 3, 29, rtfMatchCase, 13},
    {"line", 3, 29, rtfWholeWord, 18},  // LINE, case ignored
    {"line", 14, 29, rtfWholeWord + rtfMatchCase, -1},  // LINE differs, line_x is one word
    {"LINE", 0, 29, rtfMatchCase, 18},
    {"LiNe", 0, 29, 0, 2},
    {"line_x", 0, 29, rtfWholeWord + rtfMatchCase, 23},
    {"x", 0, 29, rtfWholeWord, -1},  // the underscore belongs to the word
    {"base", 0, 29, rtfWholeWord, -1},
    {"a", 0, 29, rtfWholeWord, 0},   // at the start of the text
    {"x", 0, 29, 0, 28},             // at its end
    {"line", 0, 5, 0, -1},           // a match must end by the end
    {"line", 0, 6, 0, 2},
    {"line", 2, 2, 0, -1},
    {"line", 6, 2, 0, -1},           // end before start
    {"line", 29, std::nullopt, 0, -1},
    {"line", 100, std::nullopt, 0, -1},
    {"line", 19, std::nullopt, 0, 23},
    {"line", 0, 1000, rtfWholeWord, 2},  // an end past the text is the text's end
    {"", 0, 29, 0, -1},              // an empty text is never found
    {"a line b baseline LINE line_x!", 0, 29, 0, -1},
};

TEST(RichTextBoxFind, FindsTheFirstMatchInTheRangeWithTheOptions) {
    for (const FindCase& c : kFindCases) {
        RichTextBox box(0, 0, 10, 10);
        box.put_Text(kText);
        const Long found = box.Find(c.find, c.start, c.end, c.options);
        const std::string name = std::string(c.find) + " from " + testing::PrintToString(c.start) + " to " +
                                 testing::PrintToString(c.end) + " options " + std::to_string(c.options);
        EXPECT_EQ(found, c.found) << name;
        if (found >= 0) {
            EXPECT_EQ(box.SelStart(), found) << name;
            EXPECT_EQ(box.SelText().size(), std::string(c.find).size()) << name;
        } else {
            EXPECT_EQ(box.SelStart(), 0) << name;
            EXPECT_EQ(box.SelLength(), 0) << name;
        }
    }
}

TEST(RichTextBoxFind, CaseFoldsTheLettersOfTheCodePage) {
    RichTextBox box(0, 0, 10, 10);
    box.put_Text("\xC4rger \xE4rger caf\xE9s caf\xE9");  // Windows-1252 A and a umlaut, e acute
    EXPECT_EQ(box.Find("\xE4rger", 0, 25), 0);
    EXPECT_EQ(box.Find("\xE4rger", 0, 25, rtfMatchCase), 6);
    EXPECT_EQ(box.Find("CAF\xC9", 0, 25, rtfWholeWord), 18);  // cafes: the s is part of the word
    EXPECT_EQ(box.Find("caf", 0, 25, rtfWholeWord), -1);      // e acute is a letter
}

// A text saved as UTF-8: a find ignoring case matches a character and its other case only,
// and whole word reads the characters beside a match, not their last or first byte.
TEST(RichTextBoxFind, ReadsATextSavedAsUtf8ByItsCharacters) {
    // ine at 5 and 9, USTI at 13, owner at 20
    const Text text = "caf\xC3\xA9ine ine \xC3\x9AST\xC3\x8D owner\xE2\x80\x99s";
    const struct {
        const char* find;
        Long options;
        Long found;
    } cases[] = {
        {"ine", 0, 5},
        {"ine", rtfWholeWord, 9},               // e acute before the first is a letter
        {"\xC3\x8AST", 0, -1},                  // E circumflex is not U acute
        {"\xC3\xBAst\xC3\xAD", 0, 13},
        {"\xC3\xBAst\xC3\xAD", rtfWholeWord, 13},
        {"\xC3\xBAst\xC3\xAD", rtfMatchCase, -1},
        {"owner", rtfWholeWord, 20},            // the closing quote is no letter
        {"CAF\xC3\x89", 0, 0},
        {"CAF\xC3\x89", rtfWholeWord, -1},
    };
    for (const auto& c : cases) {
        RichTextBox box(0, 0, 10, 10);
        box.put_Text(text);
        EXPECT_EQ(box.Find(c.find, 0, static_cast<Long>(text.size()), c.options), c.found)
            << testing::PrintToString(std::string(c.find)) << " options " << c.options;
    }
}

class RichTextBoxFindRange : public ::testing::Test {
protected:
    void SetUp() override {
        box.put_Text(kText);
        box.OnSelChange([this] { ++selectionChanges; });
    }

    RichTextBox box{0, 0, 10, 10};
    int selectionChanges = 0;
};

TEST_F(RichTextBoxFindRange, WithoutAStartTheSearchBeginsAtTheCaret) {
    box.put_SelStart(3);
    EXPECT_EQ(box.Find("line", std::nullopt, 29), 13);
    EXPECT_EQ(box.Find("line", std::nullopt, 29), 13);  // the caret is the match's start
    box.put_SelStart(14);
    EXPECT_EQ(box.Find("line", std::nullopt, 20), -1);
}

TEST_F(RichTextBoxFindRange, WithoutStartOrEndTheSearchKeepsInsideTheSelection) {
    box.put_SelStart(9);
    box.put_SelLength(8);  // baseline
    EXPECT_EQ(box.Find("a"), 10);
    EXPECT_EQ(box.SelLength(), 1);

    box.put_SelStart(9);
    box.put_SelLength(8);
    EXPECT_EQ(box.Find("LINE", std::nullopt, std::nullopt, rtfMatchCase), -1);

    box.put_SelStart(20);  // nothing selected: the whole text
    EXPECT_EQ(box.Find("line"), 2);
}

TEST_F(RichTextBoxFindRange, NoHighlightLeavesTheSelection) {
    box.put_SelStart(5);
    selectionChanges = 0;
    EXPECT_EQ(box.Find("line", 0, 29, rtfNoHighlight), 2);
    EXPECT_EQ(box.SelStart(), 5);
    EXPECT_EQ(selectionChanges, 0);

    EXPECT_EQ(box.Find("line", 0, 29), 2);
    EXPECT_EQ(box.SelText(), "line");
    EXPECT_EQ(selectionChanges, 1);
}

TEST_F(RichTextBoxFindRange, NegativePositionsAreRefused) {
    EXPECT_EQ(ErrorNumberOf([&] { box.Find("line", -1, 29); }), 380);
    EXPECT_EQ(ErrorNumberOf([&] { box.Find("line", 0, -1); }), 380);
}

}  // namespace
}  // namespace tesl
