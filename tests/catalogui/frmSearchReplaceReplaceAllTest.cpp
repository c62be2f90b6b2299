// Replace All works the text out in one scan and sets it once. Its end state must be that of
// replacing one occurrence at a time through the box's Find and SelText: the text, the caret
// and selection, the line in the status bar, the questions and messages, the edit session.
#include <tessaline/catalogui/frmSearchReplace.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/catalogui/FindAndReplaceFixture.h"
#include "tests/catalogui/ReplaceAllReference.h"

namespace tesl {
namespace {

struct ReplaceAllCase {
    Text text;
    Long selStart, selLength;
    Text find, replacement;
    Boolean matchCase, wholeWord;
    Boolean editing;        // in an edit session before Replace All
    MsgBoxResult answer;    // to the edit-session question
};

Text Visible(const Text& text) {
    Text shown;
    for (const char c : text) shown += c == '\r' ? Text("\\r") : c == '\n' ? Text("\\n") : Text(1, c);
    return shown;
}

std::string Describe(const ReplaceAllCase& c) {
    return "\"" + Visible(c.text) + "\" at " + std::to_string(c.selStart) + "+" + std::to_string(c.selLength) +
           ": \"" + Visible(c.find) + "\" by \"" + Visible(c.replacement) + "\"" + (c.matchCase ? " case" : "") +
           (c.wholeWord ? " word" : "") + (c.editing ? " editing" : c.answer == vbYes ? " yes" : " no");
}

class ReplaceAllAgainstOneByOne : public FindAndReplace {
protected:
    void Check(const ReplaceAllCase& c) {
        SCOPED_TRACE(Describe(c));
        // The text of the case before is not saved.
        services->AnswerWith(vbNo);
        Show(c.text);
        if (c.editing) Form().cmdStartEditing().Click();
        FreshServices();
        services->AnswerWith(c.answer);
        Options(c.matchCase, c.wholeWord);
        Box().put_SelStart(c.selStart);
        Box().put_SelLength(c.selLength);

        RichTextBox expected(0, 0, 10, 10);
        expected.put_Text(Box().Text());
        expected.put_SelStart(Box().SelStart());
        expected.put_SelLength(Box().SelLength());
        Boolean editing = c.editing;
        std::vector<Text> prompts;
        const ReferenceReplaceAll reference = ReplaceAllOneByOne(
            expected, c.find, c.replacement, window->Options(),
            [&](const Text& selected) { return window->EqualString(selected, c.find, window->Options()); },
            [&] {
                if (editing) return true;
                prompts.push_back(kEditQuestion);
                editing = c.answer == vbYes;
                return editing;
            });
        if (!reference.refused) {
            prompts.push_back(reference.count == 0 ? Text(kNotFound)
                                                   : "Tessaline has finished its search of the document and has made " +
                                                         std::to_string(reference.count) + " replacements.");
        }

        window->SurveyTextReplaceAll(c.find, c.replacement);
        EXPECT_EQ(Visible(Box().Text()), Visible(expected.Text()));
        EXPECT_EQ(Selection(), (std::pair<Long, Long>{expected.SelStart(), expected.SelLength()}));
        EXPECT_EQ(application->StatusBar()->Message(0),
                  "Line number: " + std::to_string(expected.GetLineFromChar(expected.SelStart()) + 1));
        EXPECT_EQ(Prompts(), prompts);
        EXPECT_EQ(tab->m_InEditingMode(), editing);
    }
};

TEST_F(ReplaceAllAgainstOneByOne, TableOfCases) {
    const ReplaceAllCase cases[] = {
        {"banana", 0, 0, "a", "aa", true, false, true, vbYes},
        {"banana", 3, 0, "a", "aa", true, false, false, vbYes},
        {"banana", 3, 1, "a", "aa", true, false, false, vbNo},     // the selection is asked about
        {"banana", 2, 1, "a", "aa", true, false, false, vbNo},     // the first occurrence found is
        {"banana", 5, 1, "A", "a", false, false, false, vbYes},    // selection equal but for case
        {"Ab aB ab", 0, 0, "ab", "AB", false, false, true, vbYes}, // differing only in case
        {"Ab aB ab", 4, 0, "ab", "AB", true, false, true, vbYes},
        {"ab ab ab", 3, 0, "ab", "xabx", true, false, true, vbYes},  // the replacement holds the find text
        {"ab ab ab", 4, 0, "AB", "ab", false, false, true, vbYes},
        {"-b-b", 0, 0, "-b", "-", false, true, true, vbYes},       // a whole word made by a replacement
        {"-b-b", 0, 0, "-b", "a", false, true, true, vbYes},       // ... and one broken
        {"-b-b", 2, 0, "-b", "-", false, true, true, vbYes},
        {"line x line", 0, 0, "line", "row", false, true, true, vbYes},  // whole words at both edges
        {"line x line", 11, 0, "line", "row", false, true, true, vbYes},
        {"baseline line lines", 6, 0, "line", "row", false, true, true, vbYes},  // the caret mid-word
        {"lineline", 4, 0, "line", "row", false, true, true, vbYes},
        {"baseline", 4, 4, "line", "row", false, true, true, vbYes},  // a selected occurrence in a word
        {"xaby", 2, 0, "ab", "c", true, false, true, vbYes},          // the caret inside an occurrence
        {"aaaa", 1, 0, "aa", "b", true, false, true, vbYes},
        {"aaaaa", 2, 0, "aa", "a", true, false, true, vbYes},
        {"abab", 1, 2, "ba", "ab", true, false, true, vbYes},
        {"a\r\nb\r\na", 3, 0, "\r\n", "\n", true, false, true, vbYes},
        {"", 0, 0, "a", "b", false, false, true, vbYes},              // an empty text
        {"", 0, 0, "a", "b", false, false, false, vbNo},
        {"abc", 0, 0, "x", "y", false, false, false, vbYes},
        {"abc", 1, 1, "x", "y", false, false, false, vbYes},
        {"abc", 0, 0, "", "y", false, false, true, vbYes},     // no find text (the button is off then)
        {"a a a", 0, 0, "a", "", false, true, false, vbYes},
        {"--", 0, 0, "-", "a", false, true, true, vbYes},
        // Texts saved as UTF-8: letters fold as characters, whole word reads the characters beside.
        {"OUTFALL \xC3\x9AST\xC3\x8D RIVER", 0, 0, "\xC3\x8AST", "XX", false, false, true, vbYes},
        {"\xC3\x9AST\xC3\x8D \xC3\xBAst\xC3\xAD", 3, 0, "\xC3\xBAst\xC3\xAD", "XX", false, false, true, vbYes},
        {"caf\xC3\xA9ine ine owner\xE2\x80\x99s", 0, 0, "ine", "owner", false, true, true, vbYes},
        {"owner\xE2\x80\x99s owner", 0, 0, "owner", "x", false, true, true, vbYes},
        // A replacement whose last byte and the next occurrence's first make one character.
        {" \xA0\xA0", 0, 0, "\xA0", "\xC2", true, true, true, vbYes},
        {" \xA9\xA9", 0, 0, "\xA9", "\xC3", true, true, true, vbYes},
    };
    for (const ReplaceAllCase& c : cases) Check(c);
}

// A fixed seed: each run checks the same cases, over a few letters and texts made of the find
// text, so occurrences meet, overlap, touch words and sit at the text's edges.
TEST_F(ReplaceAllAgainstOneByOne, GeneratedCases) {
    std::mt19937 random(20240503);
    const auto below = [&](std::uint32_t n) { return static_cast<Long>(random() % n); };
    const Text letters = "aabA-_- \r\n";
    const auto word = [&](Long length) {
        Text made;
        for (Long i = 0; i < length; ++i) made += letters[static_cast<std::size_t>(below(letters.size()))];
        return made;
    };
    const auto flipCase = [&](Text text) {
        for (char& c : text) {
            if (below(2) == 0) c = c == 'a' ? 'A' : c == 'A' ? 'a' : c == 'b' ? 'B' : c;
        }
        return text;
    };

    for (int i = 0; i < 600; ++i) {
        ReplaceAllCase c;
        const Long findLength = 1 + below(2);
        c.find = word(findLength);
        // Most texts are made of occurrences, many of them touching, and a few letters.
        if (below(3) > 0) {
            for (Long pieces = below(8); pieces > 0; --pieces) {
                c.text += below(3) > 0 ? flipCase(c.find) : word(below(3));
            }
        } else {
            c.text = word(below(20));
        }
        const auto length = static_cast<Long>(c.text.size());
        const Long findAt = length > 0 ? below(static_cast<std::uint32_t>(length)) : 0;
        if (below(2) == 0 && findAt + findLength <= length) c.find = c.text.substr(findAt, findLength);
        if (below(3) == 0) c.find = flipCase(c.find);
        switch (below(4)) {
            case 0: c.replacement = word(1 + below(3)); break;
            case 1: c.replacement = word(below(2)) + c.find + word(below(2)); break;
            case 2: c.replacement = flipCase(c.find); break;
            default: c.replacement = ""; break;
        }
        c.selStart = below(static_cast<std::uint32_t>(length + 1));
        switch (below(3)) {
            case 0: c.selLength = below(static_cast<std::uint32_t>(length - c.selStart + 1)); break;
            case 1:
                c.selStart = findAt;
                c.selLength = std::min(findLength, length - findAt);
                break;
            default: c.selLength = 0; break;
        }
        c.matchCase = below(2) == 0;
        c.wholeWord = below(2) == 0;
        c.editing = below(4) > 0;
        c.answer = below(3) > 0 ? vbYes : vbNo;
        Check(c);
    }
}

}  // namespace
}  // namespace tesl
