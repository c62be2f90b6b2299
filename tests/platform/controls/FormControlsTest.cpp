/*
 * Checks simple form controls: which property writes and simulated user actions raise an event,
 * and what state they leave. A test registers a handler that counts calls or records values,
 * drives the control through its put_ methods as code would, or through Type and Click as a user
 * would, and compares the result. Where a test disables or hides a control, user input has no
 * effect; a refused value raises a numbered error and leaves the state as it was.
 */
#include <tessaline/platform/controls/CheckBox.h>
#include <tessaline/platform/controls/CommandButton.h>
#include <tessaline/platform/controls/Label.h>
#include <tessaline/platform/controls/PictureBox.h>
#include <tessaline/platform/controls/TabStrip.h>
#include <tessaline/platform/controls/TextBox.h>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

TEST(TextBox, ChangeFiresWhenTheTextDiffers) {
    TextBox box(1200, 480, 4815, 285);
    int changes = 0;
    box.OnChange([&] { ++changes; });
    // The box starts out empty, so writing an empty text is no change.
    box.put_Text("");
    EXPECT_EQ(changes, 0);
    box.Type("l");
    box.put_Text("li");
    box.put_Text("li");
    EXPECT_EQ(box.Text(), "li");
    EXPECT_EQ(changes, 2);

    box.put_Enabled(false);
    box.Type("x");
    EXPECT_EQ(box.Text(), "li");
    EXPECT_EQ(changes, 2);
}

TEST(CheckBox, ClickingTogglesAndCodeChangesFireClickToo) {
    CheckBox box(120, 1200, 255, 195);
    int clicks = 0;
    box.OnClick([&] { ++clicks; });
    EXPECT_EQ(box.Value(), vbUnchecked);

    box.Click();
    EXPECT_EQ(box.Value(), vbChecked);
    box.Click();
    EXPECT_EQ(box.Value(), vbUnchecked);
    box.put_Value(vbUnchecked);  // no change, no event
    // Two clicks have counted so far. This write makes three, and the click after it four, taking
    // the box from grayed to checked.
    box.put_Value(vbGrayed);
    box.Click();
    EXPECT_EQ(box.Value(), vbChecked);
    EXPECT_EQ(clicks, 4);

    EXPECT_EQ(ErrorNumberOf([&] { box.put_Value(3); }), 380);
    EXPECT_EQ(ErrorNumberOf([&] { box.put_Value(-1); }), 380);
    box.put_Visible(false);
    box.Click();
    EXPECT_EQ(box.Value(), vbChecked);
    EXPECT_EQ(clicks, 4);
}

TEST(CommandButton, OnlyAShownEnabledButtonCanBeClicked) {
    CommandButton button("Find Next", 3960, 1200, 975, 495);
    EXPECT_EQ(button.Caption(), "Find Next");
    int clicks = 0;
    button.OnClick([&] { ++clicks; });
    button.Click();
    button.put_Enabled(false);
    button.Click();
    button.put_Enabled(true);
    button.put_Visible(false);
    button.Click();
    EXPECT_EQ(clicks, 1);
}

TEST(CommandButton, AHandlerMayReplaceItselfWhileItRuns) {
    CommandButton button("Cancel", 0, 0, 1, 1);
    std::string seen = "ab";
    // The handler owns kept, and replacing the handler from inside must not destroy that copy
    // before the call returns. The second click finds no handler, so a single c is added.
    button.OnClick([&, kept = seen] {
        button.OnClick(nullptr);
        seen = kept + "c";  // the captured text is still there
    });
    button.Click();
    button.Click();
    EXPECT_EQ(seen, "abc");
}

TEST(TabStrip, SelectingATabFiresClickEvenWhenItWasSelected) {
    TabStrip tabs({"Search", "Replace"}, 0, 0, 1815, 375);
    std::vector<Long> clicked;
    tabs.OnClick([&] { clicked.push_back(tabs.SelectedIndex()); });
    EXPECT_EQ(tabs.Count(), 2);
    EXPECT_EQ(tabs.Caption(2), "Replace");
    EXPECT_EQ(tabs.SelectedIndex(), 1);

    tabs.Click(2);
    tabs.put_SelectedIndex(1);
    tabs.put_SelectedIndex(1);
    // 2 comes from the click, the first 1 from the write that moves back, the second from the
    // write that changes nothing.
    EXPECT_EQ(clicked, (std::vector<Long>{2, 1, 1}));

    tabs.put_Enabled(false);
    tabs.Click(2);
    EXPECT_EQ(tabs.SelectedIndex(), 1);
    EXPECT_EQ(clicked.size(), 3u);
}

TEST(TabStrip, IndexesOutsideTheTabsAreRefused) {
    TabStrip tabs({"Search", "Replace"}, 0, 0, 1815, 375);
    // Tabs count from 1, so with two of them 0 and 3 are the nearest indexes outside.
    for (const Long index : {0, 3, -1}) {
        EXPECT_EQ(ErrorNumberOf([&] { tabs.put_SelectedIndex(index); }), 35600) << index;
        EXPECT_EQ(ErrorNumberOf([&] { tabs.Caption(index); }), 35600) << index;
    }
    EXPECT_EQ(tabs.SelectedIndex(), 1);
}

TEST(PictureBox, ResizeFiresForEveryChangeOfSize) {
    PictureBox box(120, 120, 6735, 6615);
    std::vector<std::pair<Double, Double>> seen;
    box.OnResize([&] { seen.emplace_back(box.Width(), box.Height()); });
    box.Size(5000, 4000);
    box.Size(5000, 4000);
    box.put_Width(6000);
    box.put_Height(4000);
    // Four writes give two events: the repeated size and the height that is already 4000 change
    // nothing. The handler reads the new size, so it runs after the update.
    EXPECT_EQ(seen, (std::vector<std::pair<Double, Double>>{{5000, 4000}, {6000, 4000}}));
    EXPECT_EQ(box.Left(), 120);
}

TEST(PictureBox, EveryBoxHasAWindowOfItsOwn) {
    PictureBox first(0, 0, 1, 1);
    PictureBox second(0, 0, 1, 1);
    EXPECT_NE(first.hWnd(), 0);
    EXPECT_NE(first.hWnd(), second.hWnd());
}

TEST(Control, TheParentFormIsNotKeptAlive) {
    Label label("Find What:", 120, 480, 975, 255);
    EXPECT_TRUE(label.Visible());
    EXPECT_FALSE(label.Parent());
    Ref<IObject> form = MakeRef<IObject>();
    label.put_Parent(form);
    EXPECT_TRUE(label.Parent().Is(form));
    // Drops the last strong reference; Parent must then give null, not a stale object.
    form.reset();
    EXPECT_FALSE(label.Parent());
}

}  // namespace
}  // namespace tesl
