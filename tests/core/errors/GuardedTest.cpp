/*
 * Runs small bodies through guarded and guardedResult and checks where their failures end up. A
 * body's exception gets the procedure's line; a top-level procedure then reports it in the dialog
 * or message box and returns normally, while a RaiseAgain procedure throws it on as a ComError.
 * Nested procedures therefore build up a call stack text, outermost line first, with a single
 * header block at its end. Whether that block is present travels with the error itself, so one
 * failure must not affect the report of the next.
 */
#include <tessaline/core/errors/Guarded.h>

#include <new>
#include <stdexcept>

#include "tests/core/errors/RecordingFixture.h"

namespace tesl {
namespace {

const char* const kGuardedDialogHeading = "Record Call Stack Sequence - Bottom line is error line.\r\n\r\n";

// The block that closes a report. The number comes as text, so that callers can pass a literal or
// the result of std::to_string.
Text HeaderBlock(const Text& number, const char* description) {
    return "\r\nError Number \r\n\t" + number + "\r\nDescription\r\n\t" + description + "\r\n\r\n";
}

// The pair used for nesting: kClassCount is the outer procedure that reports, kAddNewField the
// inner one that raises again and so shows nothing itself, whatever its display mode.
const Procedure kClassCount{"IPlugInDatasetHelper_ClassCount", "SvyDatasetHelper", TopLevel, DisplayErrorDialog};
const Procedure kAddNewField{"AddNewField", "SvyDatasetHelper", RaiseAgain, DisplayErrorDialog};

// Marked noreturn so that a lambda declared to return Long may end with this call and needs no
// return statement.
[[noreturn]] void FailWith(Long number, const char* description) { throw ComError(number, "Tesl.Test", description); }

// A not-top-level procedure whose body fails.
void AddNewField(const char* description) {
    guarded(kAddNewField, [&] { FailWith(-200010, description); });
}

using GuardedTest = RecordingFixture;

TEST_F(GuardedTest, ProcedureTextIsNameModuleAndTrailingBlank) {
    // The trailing blank belongs to the procedure text and shows up before the CR LF in the
    // reports below.
    EXPECT_EQ(ProcedureText(kClassCount), "IPlugInDatasetHelper_ClassCount SvyDatasetHelper ");
}

TEST_F(GuardedTest, TopLevelFailureIsShownInDialogAndFallbackReturned) {
    // The fallback -1 is returned only because the body fails; the next test passes the same
    // fallback and gets the body's 3.
    const Long count = guarded(kClassCount, Long{-1}, [&]() -> Long { FailWith(-200010, "Unexpected Class Index"); });

    EXPECT_EQ(count, -1);
    ASSERT_EQ(services->DialogTexts().size(), 1u);
    EXPECT_EQ(services->DialogTexts()[0], kGuardedDialogHeading +
                                              Text("\tIPlugInDatasetHelper_ClassCount SvyDatasetHelper \r\n") +
                                              HeaderBlock("-200010", "Unexpected Class Index"));
    EXPECT_TRUE(services->DialogVisible());
}

TEST_F(GuardedTest, SuccessReturnsTheBodysValueAndShowsNothing) {
    EXPECT_EQ(guarded(kClassCount, Long{-1}, [] { return Long{3}; }), 3);
    EXPECT_EQ(guardedResult<Long>(kClassCount, [](Long& result) { result = 4; }), 4);
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(GuardedTest, TopLevelFailureReturnsTheResultItHeld) {
    // guardedResult passes the body a result to fill in. What was assigned before the failure
    // survives it: 5 is set, then the body throws, and 5 is returned.
    const Long held = guardedResult<Long>(kClassCount, [](Long& result) {
        result = 5;
        FailWith(-200010, "late failure");
    });
    EXPECT_EQ(held, 5);
    // Nothing was assigned before this failure, so the result is still the empty Text it started
    // as.
    EXPECT_EQ(guardedResult<Text>(kClassCount, [](Text&) { FailWith(9, "early failure"); }), "");
    EXPECT_EQ(services->DialogTexts().size(), 2u);
}

TEST_F(GuardedTest, MessageBoxModeBeepsOnceAndWritesNothingToDialog) {
    const Procedure fetch{"IPlugInDatasetHelper_FetchAll", "SvyDatasetHelper", TopLevel, DisplayMessageBox};
    guarded(fetch, [] { FailWith(-200010, "Unexpected Class Index"); });

    EXPECT_EQ(services->BeepCount(), 1);
    ASSERT_EQ(services->MessageBoxes().size(), 1u);
    EXPECT_EQ(services->MessageBoxes()[0].prompt,
              "An error has occured in the application.   Record the call stack sequence\r\n"
              "and the description of the error.\r\n\r\nError Call Stack Sequence \r\n"
              "\tIPlugInDatasetHelper_FetchAll SvyDatasetHelper \r\n" +
                  HeaderBlock("-200010", "Unexpected Class Index"));
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(GuardedTest, AProcedureWithItsOwnTextReportsThatTextAsItStands) {
    // ProcedureWithText carries a finished text instead of a name and a module. This one ends in a
    // blank and Form_KeyPress below does not; neither is changed.
    const ProcedureWithText frame{"frmSearchReplace:Frame ", TopLevel, DisplayMessageBox};
    EXPECT_EQ(guarded(frame, Long{-1}, [&]() -> Long { FailWith(91, "Object variable not set"); }), -1);
    guarded(ProcedureWithText{"Form_KeyPress", TopLevel, DisplayErrorDialog}, [] { AddNewField("inner"); });

    ASSERT_EQ(services->MessageBoxes().size(), 1u);
    // Searching from "Sequence" to "Error Number" shows that the frame's line is the only one in
    // the call stack.
    EXPECT_NE(services->MessageBoxes()[0].prompt.find("Sequence \r\n\tfrmSearchReplace:Frame \r\n\r\nError Number "),
              Text::npos);
    ASSERT_EQ(services->DialogTexts().size(), 1u);
    // The outer line has no blank before its CR LF, because its text had none, while the inner
    // line made from name and module has one.
    EXPECT_EQ(services->DialogTexts()[0], kGuardedDialogHeading + Text("\tForm_KeyPress\r\n\tAddNewField SvyDatasetHelper \r\n") +
                                              HeaderBlock("-200010", "inner"));
}

TEST_F(GuardedTest, NestedFailureShowsBothProcedureLinesAndOneHeaderBlock) {
    guarded(kClassCount, [] { AddNewField("Field type unknown"); });

    ASSERT_EQ(services->DialogTexts().size(), 1u);
    // The inner procedure adds its line and the header block and throws; the outer one puts its
    // line in front and leaves the block alone. The failing procedure is thus the bottom line, as
    // the heading says.
    EXPECT_EQ(services->DialogTexts()[0], kGuardedDialogHeading +
                                              Text("\tIPlugInDatasetHelper_ClassCount SvyDatasetHelper \r\n"
                                                   "\tAddNewField SvyDatasetHelper \r\n") +
                                              HeaderBlock("-200010", "Field type unknown"));
}

// The first report must not use up the header block: the second failure, though it passes through
// two procedures, gets one with its own number and description.
TEST_F(GuardedTest, SuccessiveTopLevelFailuresEachGetTheirHeaderBlock) {
    guarded(kClassCount, [] { FailWith(91, "first"); });
    guarded(kClassCount, [] { AddNewField("second"); });

    ASSERT_EQ(services->DialogTexts().size(), 2u);
    EXPECT_NE(services->DialogTexts()[0].find(HeaderBlock("91", "first")), Text::npos);
    EXPECT_NE(services->DialogTexts()[1].find(HeaderBlock("-200010", "second")), Text::npos);
}

// An error raised again and then swallowed by a procedure with its own handling (as the
// survey update queues it) must not take the header block from the next, unrelated report.
TEST_F(GuardedTest, ErrorRaisedAgainAndSwallowedLeavesNextReportWithHeader) {
    try {
        AddNewField("swallowed");
    } catch (const ComError&) {
    }
    guarded(kClassCount, [] { FailWith(-200010, "unrelated"); });

    ASSERT_EQ(services->DialogTexts().size(), 1u);
    // Only the unrelated failure appears: no AddNewField line is left over from the swallowed
    // error, and the header block is there.
    EXPECT_EQ(services->DialogTexts()[0], kGuardedDialogHeading +
                                              Text("\tIPlugInDatasetHelper_ClassCount SvyDatasetHelper \r\n") +
                                              HeaderBlock("-200010", "unrelated"));
}

// Exceptions that are not ComErrors are translated before they are raised again. bad_alloc becomes
// 7, and the other two become 51 with a fixed description, so the text "boom" or "index" does not
// reach the report.
TEST_F(GuardedTest, OtherExceptionsAreRaisedAgainAsRuntimeErrors) {
    struct Case {
        const char* name;
        void (*fail)();
        Long number;
        const char* description;
    };
    const Case cases[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, 7, "Out of memory"},
        {"runtime_error", [] { throw std::runtime_error("boom"); }, 51, "Internal error"},
        {"out_of_range", [] { throw std::out_of_range("index"); }, 51, "Internal error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // kAddNewField raises again, so the translated error can be caught and looked at here;
            // a top-level procedure would have shown it and returned.
            guarded(kAddNewField, c.fail);
            FAIL() << "not raised again";
        } catch (const ComError& raised) {
            EXPECT_EQ(raised.Number(), c.number);
            EXPECT_EQ(raised.Source(), "Tesl");
            EXPECT_EQ(raised.Description(),
                      "\tAddNewField SvyDatasetHelper \r\n" + HeaderBlock(std::to_string(c.number), c.description));
            // A translated error carries the flag too, so an outer procedure treats it like any
            // other ComError raised again.
            EXPECT_TRUE(raised.HeaderStarted());
        }
    }
    EXPECT_TRUE(services->DialogTexts().empty());
}

}  // namespace
}  // namespace tesl
