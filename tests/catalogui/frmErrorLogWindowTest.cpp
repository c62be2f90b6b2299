/*
 * Checks the error log window in two parts. The first resizes and minimises the frame and follows
 * the tree control, which is laid out again only after a timer has run; the tests advance that
 * timer by hand with Elapse, so nothing waits in real time. The second double-clicks tree nodes
 * while a catalog is running and checks whether the selection and the view move to the right line
 * of the survey file, or stay where they were.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include <tessaline/platform/catalog/ModelessFrame.h>
#include "tests/catalogui/CatalogFixture.h"
#include "tests/catalogui/ErrorLogFixture.h"

namespace tesl {
namespace {

// Keeps the frame and position that the log hands out at set-up, so that tests can resize through
// them and check that later calls return the same objects.
class ErrorLogWindow : public ErrorLogFixture {
protected:
    void SetUp() override {
        ErrorLogFixture::SetUp();
        frame = log->Frame();
        position = log->Window_Position();
    }

    Double TreeWidth() { return Tree().Width(); }
    Double TreeHeight() { return Tree().Height(); }

    Ref<IModelessFrame> frame;
    Ref<IWindowPosition> position;
};

TEST_F(ErrorLogWindow, LoadSetsUpAHiddenFrameAndTheRelayoutRunsOnce) {
    EXPECT_EQ(frame->Caption(), "Survey Error Log");
    EXPECT_FALSE(frame->Visible());
    EXPECT_EQ(position->Width(), 9165);
    EXPECT_EQ(position->Height(), 6495);
    // The height already fits before the timer has run: 6495 less 1680 is 4815. The width is
    // checked only after the relayout, where 9165 less 270 gives 8895.
    EXPECT_EQ(TreeHeight(), 4815);
    EXPECT_TRUE(log->Frame().Is(frame));
    EXPECT_TRUE(log->Window_Position().Is(position));
    EXPECT_EQ(log->Label1().Caption(), "The following errors were found in the survey files read by ArcGIS:");
    EXPECT_EQ(log->Label2().Caption(), "(Double click on an error to view the text containing the error.)");

    // Loading leaves the timer running. One interval later the relayout has been done and the
    // timer has switched itself off.
    ASSERT_TRUE(log->Timer1().Enabled());
    EXPECT_EQ(log->Timer1().Interval(), 250);
    log->Timer1().Elapse(250);
    EXPECT_FALSE(log->Timer1().Enabled());
    EXPECT_EQ(TreeWidth(), 8895);
    EXPECT_EQ(TreeHeight(), 4815);
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(ErrorLogWindow, TheTreeFollowsTheWindowAfterTheTimerAndNeverBelowOneTwip) {
    // Lets the relayout left over from loading run first, so that the cases below start from a
    // settled tree and a stopped timer.
    log->Timer1().Elapse(250);
    struct Case {
        Long width;
        Long height;
        Double treeWidth;
        Double treeHeight;
    };
    // The tree is 270 narrower and 1680 lower than the window, and each side is held at 1 or more
    // on its own. 12000 x 8000 gives 11730 x 6320, while 100 x 5000 gives 1 x 3320, since only the
    // width would fall below 1.
    const Case cases[] = {
        {12000, 8000, 11730, 6320},
        {9165, 6495, 8895, 4815},
        {270, 1680, 1, 1},
        {100, 5000, 1, 3320},
        {0, 0, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.width) + " x " + std::to_string(test.height));
        const std::pair<Double, Double> before{TreeWidth(), TreeHeight()};
        position->put_Width(test.width);
        position->put_Height(test.height);
        // After 249 the tree must still have its old size; the one unit that completes the 250
        // applies width and height together.
        log->Timer1().Elapse(249);
        EXPECT_EQ((std::pair{TreeWidth(), TreeHeight()}), before);
        log->Timer1().Elapse(1);
        EXPECT_EQ(TreeWidth(), test.treeWidth);
        EXPECT_EQ(TreeHeight(), test.treeHeight);
    }
}

TEST_F(ErrorLogWindow, MinimisingLeavesTheTreeAsItWas) {
    log->Timer1().Elapse(250);
    // The cast to a reference throws if the frame is of another class, so the test fails here
    // instead of going on with a null pointer.
    auto& frameObject = dynamic_cast<ModelessFrame&>(*frame);

    frameObject.put_Minimized(true);
    EXPECT_FALSE(log->Timer1().Enabled());

    // A resize already waiting for the timer is dropped when the window is minimised meanwhile.
    frameObject.put_Minimized(false);
    position->put_Width(5000);
    frameObject.put_Minimized(true);
    // This is four intervals, yet the tree keeps the 8895 it got after loading.
    log->Timer1().Elapse(1000);
    EXPECT_EQ(TreeWidth(), 8895);

    frameObject.put_Minimized(false);
    // Once the window is restored, one interval applies the width set earlier: 5000 less 270 is
    // 4730.
    log->Timer1().Elapse(250);
    EXPECT_EQ(TreeWidth(), 4730);
}

// A catalog runs with the survey file of the entries, which has 1300 lines.
class ErrorLogDoubleClick : public CatalogFixture {
protected:
    void SetUp() override {
        CatalogFixture::SetUp();
        Text lines;
        // Each line carries its own number, so the selected text tells which line was reached.
        for (int line = 1; line <= 1300; ++line) lines += "line " + std::to_string(line) + "\r\n";
        survey = AddFile("a.qj", lines);
        file = survey->FullName();
        log = ThreadErrorLog();
        log->PullErrors(QueueOf({MakeError(file, 7, "Invalid Elevation"),
                                 MakeError(file, 0, "Attribute CODE has invalid value \"7A\""),
                                 MakeError(file, -1, "Baseline file missing"),
                                 MakeError(file, 1234, "Shot (a) ok) ")}));
    }

    TreeView& Tree() { return log->TreeView1(); }
    // The node has to be selected first, because the double-click itself names no node.
    void DoubleClick(const Text& key) {
        Tree().put_SelectedItem(Tree().Nodes().Item(key));
        Tree().DoubleClick();
    }

    Ref<GxObject> survey;
    Text file;
    Ref<frmErrorLog> log;
};

TEST_F(ErrorLogDoubleClick, AnEntryWithALineShowsThatLineOfItsFile) {
    struct Case {
        const char* entry;
        std::optional<Long> line;
    };
    const Case cases[] = {
        {" : 7 : Invalid Elevation", 7},
        {" : 1234 : Shot (a) ok) ", 1234},
        {"", std::nullopt},
        {" : 0 : Attribute CODE has invalid value \"7A\"", std::nullopt},
        {" : -1 : Baseline file missing", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.entry);
        // Every case starts from the contents view with the folder selected. That undoes the case
        // before, and makes a double-click that goes nowhere distinguishable from one that moves.
        ShowContents();
        application->Selection()->SetLocation(folder, nullptr);
        DoubleClick(file + test.entry);
        if (test.line) {
            EXPECT_TRUE(application->Selection()->Location().Is(survey));
            ASSERT_TRUE(application->View().Is(tab));
            // The whole line is selected, its line break included.
            EXPECT_EQ(Box().SelText(), "line " + std::to_string(*test.line) + "\r\n");
        } else {
            EXPECT_TRUE(application->Selection()->Location().Is(folder));
            EXPECT_TRUE(application->View().Is(contents));
        }
    }
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(ErrorLogDoubleClick, NoSelectionIsReportedByGetErrorInfoAndGoesNowhere) {
    Tree().DoubleClick();
    EXPECT_FALSE(application->Selection()->Location());
    ASSERT_EQ(services->DialogTexts().size(), 1u);
    EXPECT_NE(services->DialogTexts()[0].find("\tGetErrorInfo frmErrorLog \r\n\r\nError Number \r\n\t91\r\n"),
              Text::npos);
}

TEST_F(ErrorLogDoubleClick, AFileNodeThatLooksLikeAnEntryIsReported) {
    // The file name itself begins like an entry with a line, so this top-level node reads as one,
    // though it has no file node above it.
    log->PullErrors(QueueOf({MakeError("(Line : 3) x", 0, "odd name")}));
    DoubleClick("(Line : 3) x");
    EXPECT_FALSE(application->Selection()->Location());
    ASSERT_EQ(services->DialogTexts().size(), 1u);
    EXPECT_NE(services->DialogTexts()[0].find("\tGetErrorInfo frmErrorLog \r\n"), Text::npos);
}

TEST_F(ErrorLogDoubleClick, WithoutACatalogTheDoubleClickEndsQuietly) {
    // The entry is valid and has a real line, so the missing catalog is all that keeps the
    // double-click from going there.
    application->Shutdown();
    DoubleClick(file + " : 7 : Invalid Elevation");
    EXPECT_FALSE(application->Selection()->Location());
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_TRUE(services->DialogTexts().empty());
}

}  // namespace
}  // namespace tesl
