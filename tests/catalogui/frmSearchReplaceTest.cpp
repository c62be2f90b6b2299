/*
 * Drives the Find and Replace window through its controls and checks the survey text, the
 * selection and the prompts that result. Unless a test shows another text, the box holds "a line
 * b" and a line break, and selections are pairs of a zero-based start and a length. Find Next
 * moves the selection, Replace acts on a selected occurrence and otherwise only finds, and Replace
 * All goes through the whole text. Changing the text needs an edit session, so the user is asked
 * for one when none is open. Messages and questions arrive as message boxes, while most failures
 * arrive as dialog texts.
 */
#include <tessaline/catalogui/frmSearchReplace.h>

#include <gtest/gtest.h>

#include "tests/catalogui/FindAndReplaceFixture.h"

namespace tesl {
namespace {

// The first four flags are on in both layouts and the last four only in the Replace layout. Their
// order is that of Layout(), so a change there has to be made here too.
const std::vector<Boolean> kSearchLayout{true, true, true, true, false, false, false, false};
const std::vector<Boolean> kReplaceLayout{true, true, true, true, true, true, true, true};

TEST_F(FindAndReplace, OpensInTheSearchLayoutWithNothingToSearchFor) {
    EXPECT_TRUE(window->Frame()->Visible());
    EXPECT_EQ(window->Frame()->Caption(), "Find and Replace");
    // Tabs are counted from 1.
    EXPECT_EQ(window->tbSearch().SelectedIndex(), 1);
    EXPECT_EQ(window->tbSearch().Caption(1), "Search");
    EXPECT_EQ(window->tbSearch().Caption(2), "Replace");
    EXPECT_EQ(Layout(), kSearchLayout);
    EXPECT_EQ(Enabled(), (std::vector<Boolean>{false, false, false}));
    EXPECT_EQ(window->Options(), 0);
    EXPECT_EQ(window->chkMatchCase().Value(), vbUnchecked);
    EXPECT_EQ(window->chkWholeWord().Value(), vbUnchecked);
    EXPECT_EQ(window->lblMatchCase().Caption(), "Match Case");
    EXPECT_EQ(window->lblWholeWord().Caption(), "Whole Word Only");
}

TEST_F(FindAndReplace, TheTabsSwitchLayoutsAndTheFindTextEnablesTheButtons) {
    window->tbSearch().Click(2);
    EXPECT_EQ(Layout(), kReplaceLayout);
    window->tbSearch().Click(1);
    EXPECT_EQ(Layout(), kSearchLayout);

    window->txtFindWhat().Type("l");
    EXPECT_EQ(Enabled(), (std::vector<Boolean>{true, true, true}));
    // Type sets the whole text instead of adding to it, so an empty string clears the field and
    // the three buttons go off again.
    window->txtFindWhat().Type("");
    EXPECT_EQ(Enabled(), (std::vector<Boolean>{false, false, false}));
}

TEST_F(FindAndReplace, TheCheckBoxesGiveTheOptions) {
    // Whole word counts 2 and match case 4, so both together give 6. The last row returns to 0 to
    // show that clearing a box takes its value away again.
    const struct {
        Boolean matchCase, wholeWord;
        Long options;
    } cases[] = {{false, false, 0}, {false, true, 2}, {true, false, 4}, {true, true, 6}, {false, false, 0}};
    for (const auto& test : cases) {
        Options(test.matchCase, test.wholeWord);
        EXPECT_EQ(window->Options(), test.options) << test.matchCase << test.wholeWord;
    }
    // The last row left both boxes clear, so one click turns match case on and gives 4.
    window->chkMatchCase().Click();
    EXPECT_EQ(window->Options(), 4);
}

TEST_F(FindAndReplace, FindNextSelectsTheNextOccurrenceAndWrapsOnce) {
    FindNext("line");
    EXPECT_EQ(Selection(), (std::pair<Long, Long>{2, 4}));
    // The only "line" is already selected, so the search runs to the end, starts again at the top
    // and comes back to the same place without a message.
    window->cmdFindNext().Click();
    EXPECT_EQ(Selection(), (std::pair<Long, Long>{2, 4}));
    EXPECT_TRUE(services->MessageBoxes().empty());

    FindNext("lane");
    EXPECT_EQ(Prompts(), (std::vector<Text>{kNotFound}));
    EXPECT_EQ(services->MessageBoxes()[0].buttons, vbInformation);
    EXPECT_EQ(services->MessageBoxes()[0].title, "PELUX Tessaline");
}

TEST_F(FindAndReplace, WholeWordAndMatchCaseDecideWhatIsFound) {
    // The last column is the start of the selection, or -1 when nothing gets selected. In "x_line
    // line" the underscore counts as part of a word, so the occurrence at 2 is passed over and the
    // one at 7 is found.
    const struct {
        const char* text;
        const char* find;
        Boolean matchCase, wholeWord;
        Long found;
    } cases[] = {
        {"a line b", "line", false, true, 2},  {"baseline", "line", false, true, -1},
        {"baseline", "line", false, false, 4}, {"a LINE b", "line", false, false, 2},
        {"a LINE b", "line", true, false, -1}, {"x_line line", "line", false, true, 7},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.text) + " / " + test.find);
        Show(test.text);
        Options(test.matchCase, test.wholeWord);
        FindNext(test.find);
        EXPECT_EQ(Box().SelLength() > 0 ? Box().SelStart() : -1, test.found);
    }
}

TEST_F(FindAndReplace, ReplaceWithNothingSelectedOnlyFinds) {
    // No occurrence is selected yet, so the click only selects one. The text is not about to
    // change, and so no edit session is asked for.
    Replace("line", "row");
    EXPECT_EQ(Box().Text(), "a line b\r\n");
    EXPECT_EQ(Selection(), (std::pair<Long, Long>{2, 4}));
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(FindAndReplace, ReplacingTheSelectedOccurrenceOpensAnEditSessionWhenTheUserAgrees) {
    // Selects the occurrence first, so that Replace has something to replace and must ask about
    // the edit session.
    FindNext("line");
    services->AnswerWith(vbNo);
    Replace("line", "row");
    EXPECT_EQ(Box().Text(), "a line b\r\n");
    EXPECT_FALSE(tab->m_InEditingMode());
    ASSERT_EQ(Prompts(), (std::vector<Text>{kEditQuestion}));
    EXPECT_EQ(services->MessageBoxes()[0].buttons, vbYesNo);
    EXPECT_EQ(services->MessageBoxes()[0].title, "Start Edit Session?");

    services->AnswerWith(vbYes);
    // The refusal left the occurrence selected, so the same click now replaces it. The caret ends
    // up behind the new text: start 2 plus the 3 letters of "row" is 5.
    window->cmdReplace().Click();
    EXPECT_EQ(Box().Text(), "a row b\r\n");
    EXPECT_EQ(Selection(), (std::pair<Long, Long>{5, 0}));
    EXPECT_TRUE(tab->m_InEditingMode());
    EXPECT_FALSE(Box().Locked());
    EXPECT_TRUE(Form().cmdSaveEdits().Enabled());
    // The question was asked once for each click, as the refusal is not remembered.
    EXPECT_EQ(Prompts().size(), 2u);
}

TEST_F(FindAndReplace, ReplaceOverASelectionThatIsNoOccurrenceFindsTheNextWithoutWrapping) {
    Show("line x line\r\n");
    // With the session already open no question comes up, so the check for no message boxes at the
    // end covers the searches alone.
    Form().cmdStartEditing().Click();
    // Selects " x", which is not the find text. Replace leaves it alone and goes on to the "line"
    // at 7, which the next click then replaces.
    Box().put_SelStart(4);
    Box().put_SelLength(2);
    Replace("line", "row");
    EXPECT_EQ(Selection(), (std::pair<Long, Long>{7, 4}));
    window->cmdReplace().Click();
    EXPECT_EQ(Box().Text(), "line x row\r\n");
    // Selects the "o" of "row". No "line" follows it, and the one at the start of the text is not
    // replaced, nor does a message appear.
    Box().put_SelStart(8);
    Box().put_SelLength(1);
    window->cmdReplace().Click();
    EXPECT_EQ(Box().Text(), "line x row\r\n");
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(FindAndReplace, ReplaceAllReplacesEveryOccurrenceThereWasOnce) {
    // The search starts at the selection and comes round to the text before it, but text put in by
    // a replacement is not searched again: "banana" with "a" by "aa" gives 3 replacements, not an
    // endless run. Where occurrences overlap, the start decides. From 1 in "aaaa" the middle "aa"
    // becomes "b", which leaves "aba" with a single "a" on each side and a count of 1.
    const struct {
        const char* text;
        Long selStart, selLength;
        const char* find;
        const char* replacement;
        Boolean matchCase, wholeWord;
        const char* result;
        Long count;
    } cases[] = {
        {"banana", 0, 0, "a", "aa", true, false, "baanaanaa", 3},
        {"banana", 3, 0, "a", "aa", true, false, "baanaanaa", 3},
        {"banana", 3, 1, "a", "aa", true, false, "baanaanaa", 3},
        {"banana", 1, 2, "a", "", true, false, "bnn", 3},
        {"a.a.a", 2, 0, "a", "A", false, false, "A.A.A", 3},
        {"ab ab ab ab", 6, 0, "ab", "x", true, false, "x x x x", 4},
        {"ab ab ab ab", 6, 0, "ab", "abab", true, false, "abab abab abab abab", 4},
        {"ab ab ab ab", 5, 0, "AB", "b", false, false, "b b b b", 4},
        {"line baseline lines", 9, 0, "line", "row", false, true, "row baseline lines", 1},
        {"aaaa", 1, 0, "aa", "b", true, false, "aba", 1},
        {"x ab x", 2, 2, "ab", "ab ab", true, false, "x ab ab x", 1},
        // Whole word looks at the text as the replacements before have left it.
        {"-b-b", 0, 0, "-b", "-", false, true, "--", 2},
        {"-b-b", 0, 0, "-b", "a", false, true, "a-b", 1},
    };
    // In "-b-b" the second "-b" follows the letter "b", which would keep it from being a whole
    // word. Replacing the first by "-" removes that letter, so the second is replaced too and the
    // count is 2. Replacing it by "a" puts another letter there, so the second stays and the count
    // is 1.
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.text) + " at " + std::to_string(test.selStart) + ": " + test.find + " by " +
                     test.replacement);
        Show(test.text);
        Form().cmdStartEditing().Click();
        // Comes after the text is shown and the session started, so that the prompts compared
        // below are those of Replace All alone.
        FreshServices();
        Options(test.matchCase, test.wholeWord);
        Box().put_SelStart(test.selStart);
        Box().put_SelLength(test.selLength);
        ReplaceAll(test.find, test.replacement);
        EXPECT_EQ(Box().Text(), test.result);
        EXPECT_EQ(Prompts(), (std::vector<Text>{"Tessaline has finished its search of the document and has made " +
                                                std::to_string(test.count) + " replacements."}));
    }
}

TEST_F(FindAndReplace, ReplaceAllWithoutOccurrenceSaysNotFound) {
    ReplaceAll("lane", "row");
    // The edit session is not asked about although none is open: the question comes only once
    // there is something to replace.
    EXPECT_EQ(Prompts(), (std::vector<Text>{kNotFound}));
    EXPECT_EQ(Box().Text(), "a line b\r\n");
}

TEST_F(FindAndReplace, ReplaceAllAnsweredNoEndsWithoutReplacingOrReporting) {
    // The answer has to be in place before the click that raises the question.
    services->AnswerWith(vbNo);
    ReplaceAll("line", "row");
    EXPECT_EQ(Prompts(), (std::vector<Text>{kEditQuestion}));
    EXPECT_EQ(Box().Text(), "a line b\r\n");
    EXPECT_FALSE(tab->m_InEditingMode());

    services->AnswerWith(vbYes);
    window->cmdReplaceAll().Click();
    EXPECT_EQ(Box().Text(), "a row b\r\n");
    EXPECT_TRUE(tab->m_InEditingMode());
    // The refused question, the accepted one and the closing report of the second run make 3.
    EXPECT_EQ(Prompts().size(), 3u);
}

TEST_F(FindAndReplace, CancelHidesTheWindowAndStartsItAfresh) {
    // Moves the options and both text fields away from their starting values, so that the checks
    // after Cancel show a real reset.
    Options(true, true);
    Replace("line", "row");
    window->cmdCancel().Click();
    EXPECT_FALSE(window->Frame()->Visible());
    EXPECT_EQ(window->tbSearch().SelectedIndex(), 1);
    EXPECT_EQ(Layout(), kSearchLayout);
    EXPECT_EQ(window->txtFindWhat().Text(), "");
    EXPECT_EQ(window->txtReplaceWith().Text(), "");
    EXPECT_EQ(window->chkMatchCase().Value(), vbUnchecked);
    EXPECT_EQ(window->chkWholeWord().Value(), vbUnchecked);
    EXPECT_EQ(window->Options(), 0);
    EXPECT_EQ(Enabled(), (std::vector<Boolean>{false, false, false}));

    // Cancel only hides the window, so this key in the text box brings the same one back.
    Box().KeyPress(6);
    EXPECT_TRUE(window->Frame()->Visible());
}

TEST_F(FindAndReplace, EqualStringIgnoresCaseUnlessMatchCaseIsOn) {
    // Only the value 4, match case, changes the answer; 2, whole word, has no effect here. The
    // bytes C9 and E9 count as one letter in two cases, so folding is not limited to plain ASCII.
    // Both strings must match in full, so "line" does not equal "lines".
    const struct {
        const char* first;
        const char* second;
        Long options;
        Boolean equal;
    } cases[] = {
        {"Line", "line", 0, true},      {"Line", "line", 2, true},   {"Line", "line", 4, false},
        {"Line", "line", 6, false},     {"line", "line", 6, true},   {"\xC9tude", "\xE9tude", 0, true},
        {"\xC9tude", "\xE9tude", 4, false}, {"line", "lines", 0, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(window->EqualString(test.first, test.second, test.options), test.equal)
            << test.first << " " << test.second << " " << test.options;
    }
}

TEST_F(FindAndReplace, WithoutTheTextTabCurrentNothingIsSearched) {
    ShowContents();
    // A newly loaded window is needed, because one that has already found the text tab would keep
    // using it.
    const Ref<frmSearchReplace> loose = frmSearchReplace::Load();
    loose->txtFindWhat().Type("line");
    loose->cmdFindNext().Click();
    ASSERT_EQ(services->DialogTexts().size(), 1u);
    EXPECT_NE(services->DialogTexts()[0].find("\tSurveyTextSearch frmSearchReplace \r\n\r\nError Number \r\n\t91"),
              Text::npos);
    EXPECT_TRUE(services->MessageBoxes().empty());

    // With no catalog at all, finding the tab fails first, in a message box.
    application->Shutdown();
    loose->cmdFindNext().Click();
    ASSERT_EQ(services->MessageBoxes().size(), 1u);
    EXPECT_NE(services->MessageBoxes()[0].prompt.find("\tfrmSearchReplace:setSvyViewSourceTab \r\n"), Text::npos);
    // The second click adds a dialog as well as the message box: after failing to find the tab,
    // the search still goes on and fails in turn.
    EXPECT_EQ(services->DialogTexts().size(), 2u);
}

// Once found, the tab is used even when the catalog is gone: only its text is new.
TEST_F(FindAndReplace, TheTabOnceFoundIsKept) {
    // This first search makes the window find and keep its tab. After the shutdown the next click
    // therefore gets as far as searching and says that nothing was found, where a window without a
    // tab would report failures.
    FindNext("line");
    application->Shutdown();
    window->cmdFindNext().Click();
    EXPECT_EQ(Prompts(), (std::vector<Text>{kNotFound}));
    EXPECT_TRUE(services->DialogTexts().empty());
}

}  // namespace
}  // namespace tesl
