/*
 * Places a hosted window in a modeless frame and checks that size and minimising reach the window
 * as Resize events. The fixture's handler records the window's state at each event, so the tests
 * can compare the whole sequence. Create makes the connection; until then the frame keeps its own
 * state and the window hears nothing.
 */
#include <tessaline/platform/catalog/ModelessFrame.h>

#include <gtest/gtest.h>

#include <vector>

namespace tesl {
namespace {

// What the hosted window saw at each Resize event.
struct Seen {
    Double width;
    Double height;
    Boolean minimized;
    // Lets whole vectors of events be compared field by field.
    friend bool operator==(const Seen&, const Seen&) = default;
};

class ModelessFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        window->OnResize([this] {
            // Read from the window during the event, so the new size must already be in place when
            // the handler runs.
            seen.push_back({window->ClientWidth(), window->ClientHeight(), window->Minimized()});
        });
    }

    Ref<HostedWindow> window = HostedWindow::Create("Log", 9165, 6495);
    Ref<ModelessFrame> frame = ModelessFrame::Create();
    std::vector<Seen> seen;
};

TEST_F(ModelessFrameTest, CreateFitsTheFrameAroundTheWindowWithoutResizingIt) {
    frame->Create(window);
    EXPECT_EQ(frame->Width(), 9165);
    EXPECT_EQ(frame->Height(), 6495);
    // The frame takes its size from the window, so there is no change to report.
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(frame->Visible());
    EXPECT_EQ(frame->Caption(), "");
}

TEST_F(ModelessFrameTest, SizeAndMinimisingReachTheWindowAsResizeEvents) {
    frame->Create(window);
    const Ref<IWindowPosition> position = query<IWindowPosition>(Ref<IModelessFrame>(frame));
    ASSERT_TRUE(position);
    position->put_Width(4000);
    position->put_Height(3000);
    frame->put_Minimized(true);
    frame->put_Minimized(false);

    // One event for each change: the first has the new width with the old height 6495, and
    // minimising keeps 4000 by 3000.
    EXPECT_EQ(seen, (std::vector<Seen>{{4000, 6495, false}, {4000, 3000, false}, {4000, 3000, true},
                                       {4000, 3000, false}}));
}

TEST_F(ModelessFrameTest, AFrameWithoutWindowKeepsItsOwnState) {
    frame->put_Width(100);
    frame->put_Minimized(true);
    frame->put_Caption("Survey Error Log");
    frame->put_Visible(true);
    EXPECT_EQ(frame->Width(), 100);
    EXPECT_TRUE(frame->Minimized());
    EXPECT_EQ(frame->Caption(), "Survey Error Log");
    EXPECT_TRUE(frame->Visible());
    EXPECT_TRUE(seen.empty());
    // The window was not passed to Create, so the frame's new width does not reach it.
    EXPECT_EQ(window->ClientWidth(), 9165);
}

}  // namespace
}  // namespace tesl
