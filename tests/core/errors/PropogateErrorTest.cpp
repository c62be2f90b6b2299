/*
 * Checks PropogateError, which turns the details of a survey error into a record on a queue and
 * also shows the error in the dialog if its severity is fatal. It reports through the same
 * services as the other error handling, so the fixture's fake sees what it shows. It does not
 * throw to its caller in these cases, not even when the queue is absent.
 */
#include <tessaline/core/errors/PropogateError.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/Severity.h>
#include "tests/core/errors/RecordingFixture.h"

namespace tesl {
namespace {

using PropogateErrorTest = RecordingFixture;

TEST_F(PropogateErrorTest, QueuesTheRecordAndShowsOnlyFatalOnes) {
    for (Long severity : {SeverityWarning, SeverityError, SeverityFatal}) {
        SCOPED_TRACE(severity);
        FreshServices();
        auto queue = GenericSurveyErrorQueue::Create();

        EXPECT_NO_THROW(PropogateError(queue, "/survey/A.qj", kErrInvalidDataRecord, severity,
                                       "Tesl.QJSurvey.DispatchDataRecord", 12, "Invalid Numeric Value : 1.2.3"));

        // An assertion that ends the test, because Pop on an empty queue raises. The check after
        // the Pop shows that just one record was queued.
        ASSERT_FALSE(queue->IsEmpty());
        Ref<ISurveyError> record = queue->Pop();
        EXPECT_TRUE(queue->IsEmpty());
        EXPECT_EQ(record->Description(), "Invalid Numeric Value : 1.2.3");
        EXPECT_EQ(record->Filename(), "/survey/A.qj");
        EXPECT_EQ(record->LineNumber(), 12);
        EXPECT_EQ(record->severity(), severity);

        // A fatal error is queued like the others; the dialog comes in addition to the record, not
        // in its place.
        const bool fatal = severity == SeverityFatal;
        EXPECT_EQ(services->DialogTexts().size(), fatal ? 1u : 0u);
        EXPECT_EQ(services->DialogVisible(), fatal);
        EXPECT_TRUE(services->MessageBoxes().empty());
    }
}

TEST_F(PropogateErrorTest, FatalErrorIsReportedWithItsNumberAndRecordText) {
    PropogateError(GenericSurveyErrorQueue::Create(), "/survey/A.qj", kErrInvalidDataRecord, SeverityFatal,
                   "Tesl.QJSurvey.DispatchDataRecord", 12, "Invalid Numeric Value : 1.2.3");

    ASSERT_EQ(services->DialogTexts().size(), 1u);
    // The description is the record's text, line number included, not the bare message. The source
    // passed in does not appear: the only procedure line is that of PropogateError itself.
    EXPECT_EQ(services->DialogTexts()[0],
              "Record Call Stack Sequence - Bottom line is error line.\r\n\r\n"
              "\tPropogateError SurveyUtilities \r\n"
              "\r\nError Number \r\n\t-200004\r\nDescription\r\n"
              "\tLine Number : 12 Invalid Numeric Value : 1.2.3\r\n\r\n");
}

TEST_F(PropogateErrorTest, AbsentQueueIsReportedNotRaised) {
    // The severity is below fatal, so the dialog can only come from the null queue. The report
    // carries error 91 for the missing object, not the number passed in.
    EXPECT_NO_THROW(PropogateError(nullptr, "/survey/A.qj", kErrInvalidDataRecord, SeverityError, "Tesl.Test", 3, "x"));

    ASSERT_EQ(services->DialogTexts().size(), 1u);
    EXPECT_NE(services->DialogTexts()[0].find("\tPropogateError SurveyUtilities \r\n\r\nError Number \r\n\t91\r\n"
                                              "Description\r\n\tObject variable or With block variable not set"),
              Text::npos);
}

}  // namespace
}  // namespace tesl
