/*
 * Checks what HandleProcedureError does with a ComError it is handed. A top-level call reports the
 * error through the services the fixture installed, in the dialog or in a message box depending on
 * the mode; any other call throws it on with one more procedure line in front. The tests read the
 * recording fake back and compare whole texts, so every blank, tab and CR LF counts.
 */
#include <tessaline/core/errors/ErrorHandling.h>

#include "tests/core/errors/RecordingFixture.h"

namespace tesl {
namespace {

const char* const kDialogHeading = "Record Call Stack Sequence - Bottom line is error line.\r\n\r\n";
const char* const kHeaderBlock =
    "\r\nError Number \r\n\t-200010\r\nDescription\r\n\tUnexpected Class Index\r\n\r\n";

ComError ClassIndexError() { return ComError(-200010, "Tesl.SvyDatasetHelper", "Unexpected Class Index"); }

// Zero means there is no line to name, so the text is empty rather than "Line : 0".
TEST(LineNumberText, IsEmptyForZeroElseLabelled) {
    EXPECT_EQ(LineNumberText(0), "");
    EXPECT_EQ(LineNumberText(120), "Line : 120");
}

using HandleProcedureErrorTest = RecordingFixture;

TEST_F(HandleProcedureErrorTest, TopLevelInDialogAppendsHeadingProcedureAndHeaderBlock) {
    HandleProcedureError(true, "ClassName SvyDatasetHelper ", ClassIndexError(), DisplayErrorDialog);

    ASSERT_EQ(services->DialogTexts().size(), 1u);
    // The heading is made a Text first because two char pointers cannot be added. The blank before
    // the CR LF comes from the procedure text passed in; the handler adds only the tab and the
    // line end.
    EXPECT_EQ(services->DialogTexts()[0], Text(kDialogHeading) + "\tClassName SvyDatasetHelper \r\n" + kHeaderBlock);
    EXPECT_TRUE(services->DialogVisible());
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_EQ(services->BeepCount(), 0);
}

TEST_F(HandleProcedureErrorTest, EveryOtherModeBeepsOnceAndShowsOneMessageBox) {
    // The bare numbers 0 and 3 end in the same message box as DisplayMessageBox: a mode without a
    // display of its own is not an error.
    for (Long mode : {Long{DisplayMessageBox}, Long{0}, Long{3}}) {
        SCOPED_TRACE(mode);
        // A new fake for each mode, so that what the previous mode showed is not counted here.
        FreshServices();
        HandleProcedureError(true, "ClassName SvyDatasetHelper ", ClassIndexError(), mode);

        EXPECT_EQ(services->BeepCount(), 1);
        ASSERT_EQ(services->MessageBoxes().size(), 1u);
        const RecordedMessageBox& box = services->MessageBoxes()[0];
        EXPECT_EQ(box.prompt, Text("An error has occured in the application.   Record the call stack sequence\r\n"
                                   "and the description of the error.\r\n\r\nError Call Stack Sequence \r\n"
                                   "\tClassName SvyDatasetHelper \r\n") +
                                  kHeaderBlock);
        EXPECT_EQ(box.buttons, 48);
        EXPECT_EQ(box.title, "Unexpected Program Error");
        EXPECT_TRUE(services->DialogTexts().empty());
    }
}

TEST_F(HandleProcedureErrorTest, NotTopLevelRaisesWithProcedureLineInFrontAndShowsNothing) {
    try {
        HandleProcedureError(false, "AddNewField SvyDatasetHelper ", ClassIndexError(), DisplayMessageBox);
        // FAIL leaves the test, so an error that is swallowed instead of raised cannot pass.
        FAIL() << "not raised again";
    } catch (const ComError& raised) {
        EXPECT_EQ(raised.Number(), -200010);
        EXPECT_EQ(raised.Source(), "Tesl.SvyDatasetHelper");
        // The first raise puts the header block after the procedure line and sets HeaderStarted,
        // which tells a caller further up to add its own line only.
        EXPECT_EQ(raised.Description(), Text("\tAddNewField SvyDatasetHelper \r\n") + kHeaderBlock);
        EXPECT_TRUE(raised.HeaderStarted());
    }
    EXPECT_TRUE(services->DialogTexts().empty());
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(HandleProcedureErrorTest, ErrorThatCarriesItsHeaderIsShownWithoutAnother) {
    // The error as an inner procedure would leave it, with its line in the description and the
    // flag set below. "body" takes the place of the header block, so a second block would show up
    // in the comparison.
    ComError raised(-200010, "Tesl.SvyDatasetHelper", "\tAddNewField SvyDatasetHelper \r\nbody");
    raised.SetHeaderStarted(true);
    HandleProcedureError(true, "Fields SvyDatasetHelper ", raised, DisplayErrorDialog);

    ASSERT_EQ(services->DialogTexts().size(), 1u);
    EXPECT_EQ(services->DialogTexts()[0],
              Text(kDialogHeading) + "\tFields SvyDatasetHelper \r\n\tAddNewField SvyDatasetHelper \r\nbody");
}

}  // namespace
}  // namespace tesl
