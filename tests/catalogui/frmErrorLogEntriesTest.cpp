/*
 * Checks how the error log turns queued survey errors into a two-level tree, with one node for
 * each file and that file's problems below it. Records go in through PullErrors, which empties a
 * whole queue and may show the window, or through PullError, which takes a single record and says
 * whether it was new. The tests then read the tree back as text lines, where two leading spaces
 * mark an entry. Failures surface as dialog texts that the fixture's services collect.
 */
#include <gtest/gtest.h>

#include <thread>

#include "tests/catalogui/ErrorLogFixture.h"

namespace tesl {
namespace {

using Lines = std::vector<Text>;
using ErrorLogEntries = ErrorLogFixture;

TEST_F(ErrorLogEntries, TheSameProblemTwiceIsOneEntryAndShowsTheWindowOnce) {
    // The two records differ only in their last argument, 1 against 0, and that argument plays no
    // part in deciding whether an entry is already there.
    const Ref<ISurveyErrorQueue> queue = QueueOf({MakeError("/svy/a.qj", 4, "Invalid Station", 1),
                                                  MakeError("/svy/a.qj", 4, "Invalid Station", 0)});
    EXPECT_FALSE(log->Frame()->Visible());

    log->PullErrors(queue);

    EXPECT_TRUE(queue->IsEmpty());
    EXPECT_EQ(TreeLines(Tree()), (Lines{"/svy/a.qj", "  (Line : 4) Invalid Station"}));
    EXPECT_TRUE(log->Frame()->Visible());

    // The user closes the window; the same problem again neither adds nor shows anything.
    log->Frame()->put_Visible(false);
    const Ref<ISurveyErrorQueue> again = QueueOf({MakeError("/svy/a.qj", 4, "Invalid Station", 1)});
    log->PullErrors(again);
    EXPECT_TRUE(again->IsEmpty());
    // Nodes counts both levels, so 2 is the file node plus its single entry.
    EXPECT_EQ(Tree().Nodes().Count(), 2);
    EXPECT_FALSE(log->Frame()->Visible());

    // A new one shows the closed window again.
    log->PullErrors(QueueOf({MakeError("/svy/a.qj", 5, "Invalid Station")}));
    EXPECT_TRUE(log->Frame()->Visible());
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(ErrorLogEntries, EntriesAreKeyedByFileLineAndDescriptionAndShowOnlyRealLines) {
    log->PullErrors(QueueOf({
        MakeError("/svy/a.qj", 3, "Duplicate Point"),
        MakeError("/svy/b.830", 0, "Attribute UNITS has invalid value \"yd\""),
        MakeError("/svy/a.qj", 12, "Duplicate Point"),
        MakeError("/svy/a.qj", 0, "Baseline file missing"),
        MakeError("/svy/a.qj", -1, "Baseline file missing"),
        MakeError("/svy/b.830", 3, "Duplicate Point"),
    }));

    EXPECT_EQ(TreeLines(Tree()), (Lines{"/svy/a.qj", "  (Line : 3) Duplicate Point", "  (Line : 12) Duplicate Point",
                                    "  Baseline file missing", "  Baseline file missing", "/svy/b.830",
                                    "  Attribute UNITS has invalid value \"yd\"", "  (Line : 3) Duplicate Point"}));
    for (const char* key : {"/svy/a.qj : 12 : Duplicate Point", "/svy/a.qj : -1 : Baseline file missing",
                            "/svy/b.830 : 0 : Attribute UNITS has invalid value \"yd\""}) {
        SCOPED_TRACE(key);
        // The parent's key is whatever stands before the first " : ". In "/svy/a.qj : 12 :
        // Duplicate Point" that separator is at 9, and the first 9 characters are "/svy/a.qj".
        EXPECT_EQ(Tree().Nodes().Item(Text(key))->Parent()->Key(), Text(key).substr(0, Text(key).find(" : ")));
    }
    EXPECT_TRUE(Tree().Nodes().Item("/svy/a.qj")->Expanded());
}

TEST_F(ErrorLogEntries, PullErrorAnswersWhetherTheEntryIsNew) {
    EXPECT_TRUE(log->PullError(MakeError("/svy/a.qj", 1, "x")));
    EXPECT_FALSE(log->PullError(MakeError("/svy/a.qj", 1, "x", 0)));
    // Descriptions are compared with case, so "x" and "X" make two entries.
    EXPECT_TRUE(log->PullError(MakeError("/svy/a.qj", 1, "X")));
    EXPECT_FALSE(log->Frame()->Visible());  // only PullErrors shows the window
}

TEST_F(ErrorLogEntries, RemovingAFileTakesItsEntriesAndItComesBackLast) {
    log->PullErrors(QueueOf({MakeError("/svy/a.qj", 1, "one"), MakeError("/svy/a.qj", 2, "two"),
                             MakeError("/svy/b.qj", 1, "one")}));

    // An unknown file and a name that differs only in case both remove nothing: two file nodes and
    // three entries still make 5.
    log->RemoveSurveyFileFromErrorTreeGUI("/svy/none.qj");
    log->RemoveSurveyFileFromErrorTreeGUI("/svy/A.qj");
    EXPECT_EQ(Tree().Nodes().Count(), 5);

    log->RemoveSurveyFileFromErrorTreeGUI("/svy/a.qj");
    EXPECT_EQ(TreeLines(Tree()), (Lines{"/svy/b.qj", "  (Line : 1) one"}));

    // Removing the file also frees the keys of its entries. This problem was pulled before, but it
    // is added again, under a new file node behind "/svy/b.qj".
    log->PullErrors(QueueOf({MakeError("/svy/a.qj", 2, "two")}));
    EXPECT_EQ(TreeLines(Tree()), (Lines{"/svy/b.qj", "  (Line : 1) one", "/svy/a.qj", "  (Line : 2) two"}));
    EXPECT_TRUE(services->DialogTexts().empty());
}

// An error record whose description cannot be read.
class BrokenError final : public ISurveyError {
public:
    Text Filename() override { return "/svy/a.qj"; }
    Long LineNumber() override { return 1; }
    // File name and line can be read, so the description alone makes this record fail.
    Text Description() override { throw ComError(-200010, "Tesl.Test", "description lost"); }
    Text ToString() override { return ""; }
    Long severity() override { return 1; }
};

TEST_F(ErrorLogEntries, AFailingErrorIsReportedAndTheRestOfTheQueueIsPulled) {
    // The failing record sits between two good ones, so "last" can only appear if pulling goes on
    // after the failure.
    const Ref<ISurveyErrorQueue> queue =
        QueueOf({MakeError("/svy/a.qj", 1, "first"), MakeRef<BrokenError>(), MakeError("/svy/a.qj", 2, "last")});
    log->PullErrors(queue);

    EXPECT_TRUE(queue->IsEmpty());
    EXPECT_EQ(TreeLines(Tree()), (Lines{"/svy/a.qj", "  (Line : 1) first", "  (Line : 2) last"}));
    ASSERT_EQ(services->DialogTexts().size(), 1u);
    // The report names PullError, not PullErrors: the failure is handled for the single record,
    // which is why the loop over the queue survives it.
    EXPECT_NE(services->DialogTexts()[0].find("\tPullError frmErrorLog \r\n"), Text::npos);
    EXPECT_NE(services->DialogTexts()[0].find("-200010\r\nDescription\r\n\tdescription lost"), Text::npos);
    EXPECT_TRUE(log->Frame()->Visible());
}

TEST_F(ErrorLogEntries, OneWindowPerThread) {
    EXPECT_TRUE(ThreadErrorLog().Is(log));
    Ref<frmErrorLog> other;
    // The join comes before the comparison because the other thread writes to other.
    std::thread([&] { other = ThreadErrorLog(); }).join();
    EXPECT_FALSE(other.Is(log));

    ResetThreadState();
    EXPECT_FALSE(ThreadErrorLog().Is(log));
}

}  // namespace
}  // namespace tesl
