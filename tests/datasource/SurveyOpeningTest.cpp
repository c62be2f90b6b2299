/*
 * Checks what opening a survey or traverse file by its path does to the thread's state and log. An
 * opening names the file as the one opened last, removes the entries the log already has under it,
 * reads it, and moves the reader's problems into the log. Most tests therefore plant an earlier
 * entry first and then compare the whole log. The two openers differ on failure: a survey's error
 * reaches the caller, while a traverse's is shown in a dialog and gives no object.
 */
#include <tessaline/datasource/SurveyOpening.h>

#include <gtest/gtest.h>

#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/QueueProblem.h>
#include <tessaline/core/files/ReadAllText.h>
#include <tessaline/core/state/ScopedLogFileName.h>
#include <tessaline/readers/ISurveyFactory.h>
#include "tests/datasource/DatasourceFixture.h"

namespace tesl {
namespace {

using Lines = std::vector<Text>;

// Point codes that the scratch value-domain table, which has no CODE domain, cannot describe;
// and a repeated crew record the reader finds on line 4.
constexpr const char* kOpenedSurvey =
    "#H00 QJ09\r\n"
    "#H04 NAD83\r\n"
    "#C01 P. GUIDRY\r\n"
    "#C01 P. GUIDRY\r\n"
    "#X01 1000.00 5000.00 1100.00 5000.00 0+50 XS-1\r\n"
    "1,5000.00,1000.00,8.10,TB\r\n"
    "2,5000.00,1050.00,2.45,CL\r\n";

// Writes the survey anew for each test and points the registry at the scratch tables, so the value
// lookups give the entries the tests expect.
class SurveyOpeningTest : public DatasourceFixture {
protected:
    void SetUp() override {
        DatasourceFixture::SetUp();
        registry.Rewrite(PathsRegistry(tables.Path()));
        path = folder.Write("LINE7.qj", kOpenedSurvey);
    }

    // Puts an entry under the file into the log, as an earlier opening would have.
    static void LogEarlierEntry(const Text& fileName) {
        // Takes the same way as a reader's problems, from a queue into the thread's log. It shows
        // as "  (Line : 9) an earlier problem" under the file's name.
        const Ref<ISurveyErrorQueue> queue = GenericSurveyErrorQueue::Create();
        QueueProblem(queue, fileName, 1, 9, "an earlier problem");
        ThreadErrorLog()->PullErrors(queue);
    }

    ScratchFolder folder;
    // The full path of the survey, which is also the heading of its entries in the log.
    Text path;
};

TEST_F(SurveyOpeningTest, ReplacesTheFilesEntriesAndKeepsWhatTheLookupsLoggedWhileReading) {
    LogEarlierEntry(path);
    LogEarlierEntry("/svy/other.qj");

    const Ref<ISurvey> survey = GetSurveyFile(path);

    ASSERT_TRUE(survey);
    EXPECT_EQ(LastSurveyFileName(), path);
    // The problems were moved, not copied: the survey's own queue is empty once they are in the
    // log.
    EXPECT_TRUE(survey->Errors()->IsEmpty());
    EXPECT_EQ(Logged(), (Lines{"/svy/other.qj", "  (Line : 9) an earlier problem", path,
                               "  Attribute CODE has invalid value \"TB\"", "  Attribute CODE has invalid value \"CL\"",
                               "  (Line : 4) Duplicate crew member ignored: P. GUIDRY"}));
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(SurveyOpeningTest, OpeningAgainShowsOnlyWhatTheFileHoldsNow) {
    GetSurveyFile(path);
    folder.Write("LINE7.qj", "#H00 QJ09\r\n#C01 P. GUIDRY\r\n#C01 P. GUIDRY\r\n");
    GetSurveyFile(path);
    EXPECT_EQ(Logged(), (Lines{path, "  (Line : 3) Duplicate crew member ignored: P. GUIDRY"}));
}

TEST_F(SurveyOpeningTest, EntriesNameTheFileReadWhateverNameTheCallerHadSet) {
    const ScopedLogFileName callers("/svy/other.qj");
    GetSurveyFile(path);
    EXPECT_EQ(Logged().front(), path);
    // The opening sets its own file's name just for its duration, and the caller's name is back in
    // force afterwards.
    EXPECT_EQ(LogEntryFileName(), "/svy/other.qj");
}

// No handler: the failure reaches the caller, after the file was named the one opened last
// and its earlier entries were removed.
TEST_F(SurveyOpeningTest, AFailedOpeningRaisesWithTheFilesEntriesAlreadyGone) {
    struct Case {
        const char* name;
        Long number;
    };
    // "notes.txt" is never written, yet its error is about the extension and not a missing file,
    // so the extension is judged first. "control.83" exists but is empty, and fails while it is
    // read.
    const Case cases[] = {
        {"missing.qj", FileNotFound},
        {"notes.txt", kErrUnrecognizedExtension},
        {"control.83", TypeMismatch},
    };
    folder.Write("control.83", "");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Text failing = folder.Path(test.name);
        // Without this entry an empty log would prove nothing, since a failed opening adds none of
        // its own.
        LogEarlierEntry(failing);
        try {
            GetSurveyFile(failing);
            ADD_FAILURE() << "no error";
        } catch (const ComError& error) {
            EXPECT_EQ(error.Number(), test.number);
        }
        EXPECT_EQ(LastSurveyFileName(), failing);
        EXPECT_TRUE(Logged().empty());
    }
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(SurveyOpeningTest, ATraverseOpensLikeASurvey) {
    const Text traverse = folder.Write("control.27", ReadAllText(TESSALINE_TEST_DATA "/traverse/other-zone.27"));
    LogEarlierEntry(traverse);

    const Ref<ITraverse> opened = GetTraverseFile(traverse);

    ASSERT_TRUE(opened);
    EXPECT_EQ(LastSurveyFileName(), traverse);
    EXPECT_TRUE(opened->Errors()->IsEmpty());
    EXPECT_EQ(Logged(),
              (Lines{traverse,
                     "  (Line : 16) Unrecognized state plane zone : STATE PLANE ZONE: TEXAS SOUTH CENTRAL (4204)"}));
}

TEST_F(SurveyOpeningTest, ATraverseThatCannotBeOpenedIsReportedOnceAndGivesNoObject) {
    const Text missing = folder.Path("missing.27");
    LogEarlierEntry(missing);

    EXPECT_FALSE(GetTraverseFile(missing));

    // The opener handles the error itself, so the stack holds its one frame and the test needs no
    // try block.
    EXPECT_EQ(DialogStacks(), (Lines{CallStack({"GetTraverseFile SurveyUtilities "}, FileNotFound, "File not found")}));
    EXPECT_EQ(LastSurveyFileName(), missing);
    EXPECT_TRUE(Logged().empty());
}

}  // namespace
}  // namespace tesl
