/*
 * Exercises small parts of the application frame, each on its own: status bar panes, command
 * lookup, the shown mouse cursor and key handling in a hosted window. The cursor is state shared
 * by the whole process, so its test begins and ends by checking for the default.
 */
#include <tessaline/platform/catalog/CommandBars.h>
#include <tessaline/platform/catalog/CommandItem.h>
#include <tessaline/platform/catalog/HostedWindow.h>
#include <tessaline/platform/catalog/MouseCursor.h>
#include <tessaline/platform/catalog/StatusBar.h>

#include <gtest/gtest.h>

#include <tessaline/platform/system/UID.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

TEST(StatusBar, PanesKeepTheirMessages) {
    const Ref<StatusBar> bar = StatusBar::Create();
    // A pane that has not been written reads as empty text instead of raising an error.
    EXPECT_EQ(bar->Message(0), "");
    bar->put_Message(0, "Line number: 1");
    bar->put_Message(1, "other");
    bar->put_Message(0, "Line number: 2");
    EXPECT_EQ(bar->Message(0), "Line number: 2");
    EXPECT_EQ(bar->Message(1), "other");
    // A negative pane number is refused for writing and reading alike.
    EXPECT_EQ(ErrorNumberOf([&] { bar->put_Message(-1, "x"); }), 5);
    EXPECT_EQ(ErrorNumberOf([&] { bar->Message(-1); }), 5);
}

TEST(CommandBars, FindAnswersTheFirstCommandOfTheIdentifierAndSubtype) {
    std::vector<int> ran;
    const Ref<CommandBars> bars = CommandBars::Create();
    bars->Add(CommandItem::Create("{E1F29C71-4E6B-11D2-AE2C-080009EC732A}", 2, [&] { ran.push_back(2); }));
    bars->Add(CommandItem::Create("{E1F29C71-4E6B-11D2-AE2C-080009EC732A}", 3, [&] { ran.push_back(3); }));
    // Same identifier and subtype as the command before it, but it records 4. The 3 in the result
    // below therefore shows that the first one added was run.
    bars->Add(CommandItem::Create("{E1F29C71-4E6B-11D2-AE2C-080009EC732A}", 3, [&] { ran.push_back(4); }));

    // The lower-case identifier must find the command added in upper case.
    bars->Find(UID::Create("{e1f29c71-4e6b-11d2-ae2c-080009ec732a}", 3), false, false)->Execute();
    bars->Find(UID::Create("{E1F29C71-4E6B-11D2-AE2C-080009EC732A}", 2), true, true)->Execute();
    EXPECT_EQ(ran, (std::vector<int>{3, 2}));
    // The subtype has to match too: the identifier is known, but there is no command of subtype 1,
    // so no object comes back.
    EXPECT_FALSE(bars->Find(UID::Create("{E1F29C71-4E6B-11D2-AE2C-080009EC732A}", 1), false, false));
    EXPECT_EQ(bars->Find(UID::Create("{E1F29C71-4E6B-11D2-AE2C-080009EC732A}", 3), false, false)->ID()->SubType(), 3);
}

TEST(MouseCursor, TheCursorSetLastByALiveObjectIsShown) {
    EXPECT_EQ(MouseCursor::Shown(), esriSystemMouseCursorDefault);
    {
        Ref<MouseCursor> outer = MouseCursor::Create();
        outer->SetCursor(esriSystemMouseCursorHourglass);
        EXPECT_EQ(MouseCursor::Shown(), 2);
        Ref<MouseCursor> inner = MouseCursor::Create();
        inner->SetCursor(7);
        EXPECT_EQ(MouseCursor::Shown(), 7);
        // Releasing the older object must not bring back the default or disturb the cursor that
        // inner has set.
        outer.reset();  // released out of order
        EXPECT_EQ(MouseCursor::Shown(), 7);
        inner->SetCursor(2);
        EXPECT_EQ(MouseCursor::Shown(), 2);
    }
    // Leaving the block released inner, the last object with a cursor set.
    EXPECT_EQ(MouseCursor::Shown(), esriSystemMouseCursorDefault);
}

TEST(HostedWindow, KeysReachTheWindowsHandler) {
    const Ref<HostedWindow> window = HostedWindow::Create("Text View", 7125, 6870);
    // Without a handler the key comes back unchanged.
    EXPECT_EQ(window->KeyPress(6), 6);
    std::vector<Long> keys;
    // The key is passed by reference, so the handler can replace it. Setting it to 0 makes
    // KeyPress return 0, while the list keeps the 6 that arrived.
    window->OnKeyPress([&](Long& key) {
        keys.push_back(key);
        key = 0;
    });
    EXPECT_EQ(window->KeyPress(6), 0);
    EXPECT_EQ(keys, (std::vector<Long>{6}));
}

}  // namespace
}  // namespace tesl
