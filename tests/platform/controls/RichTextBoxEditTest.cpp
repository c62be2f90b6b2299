/*
 * Checks how a rich text box edits its text, moves its selection and reports both. The fixture's
 * handlers append to one string, so a test compares which events fired and in what order. Edits
 * come from code through put_Text and put_SelText, or from the user through Type and KeyPress;
 * Locked, Enabled and Visible hold back the user's side. An edit that changes both text and caret
 * raises Change before SelChange.
 */
#include <tessaline/platform/controls/RichTextBox.h>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

// The box's events, in order: C for Change, S for SelChange, K and the code for KeyPress.
class RichTextBoxEditTest : public ::testing::Test {
protected:
    // The text is set before the handlers are attached, so it leaves nothing in the log.
    void SetUp() override {
        box.put_Text("banana");
        box.OnChange([this] { events += "C"; });
        box.OnSelChange([this] { events += "S"; });
        box.OnKeyPress([this](Long& key) {
            events += "K" + std::to_string(key);
            // The key is passed by reference: setting it to 0 swallows it, and KeyPress then
            // returns 0.
            if (key == 'x') key = 0;
        });
    }

    void Select(Long start, Long length) {
        // The start must come first, because setting it puts the length back to 0. Clearing the
        // log last drops the events of this setup.
        box.put_SelStart(start);
        box.put_SelLength(length);
        events.clear();
    }

    RichTextBox box{120, 720, 6495, 5775};
    std::string events;
};

TEST_F(RichTextBoxEditTest, StartsEditableWithTheWindowBackgroundAndAHiddenSelection) {
    RichTextBox fresh(0, 0, 100, 100);
    EXPECT_EQ(fresh.Text(), "");
    EXPECT_FALSE(fresh.Locked());
    EXPECT_EQ(fresh.BackColor(), vbWindowBackground);
    EXPECT_EQ(fresh.BackColor(), static_cast<Long>(0x80000005u));
    EXPECT_TRUE(fresh.HideSelection());
    // This colour reads the same in either byte order. The next one shows the order: red 1 is the
    // lowest byte, blue 3 the highest of the three.
    EXPECT_EQ(RgbColor(0xC0, 0xFF, 0xC0), 0xC0FFC0);
    EXPECT_EQ(RgbColor(0x01, 0x02, 0x03), 0x030201);
}

TEST_F(RichTextBoxEditTest, SettingTheTextPutsTheCaretAtTheStart) {
    Select(2, 3);
    box.put_Text("a\r\nb");
    EXPECT_EQ(box.Text(), "a\r\nb");
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_EQ(events, "CS");

    events.clear();
    box.put_Text("a\r\nb");
    EXPECT_EQ(events, "");  // nothing changed at all
}

TEST_F(RichTextBoxEditTest, TheSelectionStaysInsideTheText) {
    box.put_SelStart(4);
    box.put_SelLength(100);
    EXPECT_EQ(box.SelLength(), 2);
    EXPECT_EQ(box.SelText(), "na");

    box.put_SelStart(100);
    EXPECT_EQ(box.SelStart(), 6);
    EXPECT_EQ(box.SelLength(), 0);  // moving the caret selects nothing
    EXPECT_EQ(box.SelText(), "");

    EXPECT_EQ(ErrorNumberOf([&] { box.put_SelStart(-1); }), 380);
    EXPECT_EQ(ErrorNumberOf([&] { box.put_SelLength(-1); }), 380);
    EXPECT_EQ(box.SelStart(), 6);
}

TEST_F(RichTextBoxEditTest, SelectionEventsFireOnlyForAChange) {
    Select(1, 2);
    box.put_SelStart(1);  // the length goes to 0
    box.put_SelLength(0);
    box.put_SelLength(3);
    // The length goes from 2 to 0, stays 0, then goes to 3: two changes in three writes.
    EXPECT_EQ(events, "SS");
}

TEST_F(RichTextBoxEditTest, SelTextReplacesTheSelectionAndLeavesTheCaretAfterIt) {
    struct Case {
        Long start;
        Long length;
        const char* replacement;
        const char* text;
        Long caret;
    };
    // The caret ends at the start plus the replacement's length: 1 + 2 = 3 in the first case, and
    // 6 + 2 = 8 in the third, where CR and LF count as two characters.
    const Case cases[] = {
        {1, 1, "aa", "baanana", 3},       // longer
        {0, 6, "", "", 0},                // everything removed
        {6, 0, "\r\n", "banana\r\n", 8},  // inserted at the caret
        {2, 3, "N", "baNa", 3},           // shorter
    };
    for (const Case& c : cases) {
        box.put_Text("banana");
        Select(c.start, c.length);
        box.put_SelText(c.replacement);
        EXPECT_EQ(box.Text(), c.text) << c.replacement;
        EXPECT_EQ(box.SelStart(), c.caret) << c.replacement;
        EXPECT_EQ(box.SelLength(), 0) << c.replacement;
        EXPECT_EQ(events, "CS") << c.replacement;
    }
}

TEST_F(RichTextBoxEditTest, ReplacingTextWithItselfOnlyMovesTheCaret) {
    Select(1, 1);
    box.put_SelText("a");
    EXPECT_EQ(box.Text(), "banana");
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(events, "S");
}

TEST_F(RichTextBoxEditTest, CodeMayEditALockedBoxButTheUserMayNot) {
    box.put_Locked(true);
    Select(0, 1);
    box.Type("B");
    EXPECT_EQ(box.KeyPress('B'), 'B');
    EXPECT_EQ(box.Text(), "banana");
    EXPECT_EQ(events, "K66");  // the key still reaches the handler

    box.put_SelText("B");
    EXPECT_EQ(box.Text(), "Banana");
}

TEST_F(RichTextBoxEditTest, TheUserTypesOverTheSelection) {
    Select(0, 3);
    box.Type("p");
    EXPECT_EQ(box.KeyPress('i'), 'i');
    EXPECT_EQ(box.Text(), "piana");
    EXPECT_EQ(box.SelStart(), 2);
    // Type replaces "ban" and logs CS without a key event. KeyPress calls the handler first, K105
    // for 'i', and then edits, which logs the second CS.
    EXPECT_EQ(events, "CSK105CS");
}

TEST_F(RichTextBoxEditTest, KeysTheHandlerSwallowsOrThatPrintNothingLeaveTheText) {
    Select(0, 0);
    EXPECT_EQ(box.KeyPress('x'), 0);
    EXPECT_EQ(box.KeyPress(6), 6);  // Ctrl+F
    EXPECT_EQ(box.Text(), "banana");
    EXPECT_EQ(events, "K120K6");
}

TEST_F(RichTextBoxEditTest, AHiddenOrDisabledBoxTakesNoInput) {
    for (const bool hide : {true, false}) {
        RichTextBox other(0, 0, 10, 10);
        other.OnKeyPress([this](Long&) { events += "K"; });
        (hide ? other.put_Visible(false) : other.put_Enabled(false));
        other.Type("a");
        // Unlike with a locked box, the key does not reach the handler.
        EXPECT_EQ(other.KeyPress('b'), 0);
        EXPECT_EQ(other.Text(), "");
        EXPECT_EQ(events, "");
    }
}

TEST_F(RichTextBoxEditTest, AChangeHandlerMayEditTheBoxAgain) {
    // The inner edit runs while the outer one is raising Change, with the caret already behind the
    // "!", so "?" lands at the end. It raises Change again, and the comparison stops the recursion
    // because the text is now "banana!?".
    box.OnChange([this] {
        if (box.Text() == "banana!") box.put_SelText("?");
    });
    box.put_SelStart(6);
    box.put_SelText("!");
    EXPECT_EQ(box.Text(), "banana!?");
    EXPECT_EQ(box.SelStart(), 8);
}

}  // namespace
}  // namespace tesl
