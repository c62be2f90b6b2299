#include <tessaline/host/Outcome.h>

#include <gtest/gtest.h>

#include <tessaline/core/errors/ErrorHandling.h>

#include "tests/host/HostFixture.h"

namespace tesl {
namespace {

using ReportedProcedures = HostTest;

// The reporting procedure is the first of the call stack, in the dialog and in a message box
// alike, also when the error passed through other procedures first; a message box that is no
// error report names none.
TEST_F(ReportedProcedures, AreTheFirstOfTheCallStack) {
    const ComError unreadable(75, "Tesl.SurveyFactory", "Path/File access error");
    HandleProcedureError(true, "GetTraverseFile SurveyUtilities ", unreadable, DisplayErrorDialog);
    HandleProcedureError(true, "GetSurvey SvyDatasetHelper ", unreadable, DisplayMessageBox);
    try {
        HandleProcedureError(false, "GetIndexDicts SvyDatasetHelper ", unreadable, DisplayMessageBox);
    } catch (const ComError& raised) {
        HandleProcedureError(true, "IPlugInDatasetHelper_ClassCount SvyDatasetHelper ", raised, DisplayMessageBox);
    }
    HandleProcedureError(true, "frmSearchReplace:setOptions", unreadable, DisplayMessageBox);
    CurrentServices().MessageBox("Your changes will be discarded.", vbOKOnly, "");

    const std::optional<Text> expected[] = {"GetTraverseFile", "GetSurvey", "IPlugInDatasetHelper_ClassCount",
                                            "frmSearchReplace:setOptions", std::nullopt};
    ASSERT_EQ(services->Reports().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(services->Reports()[i].text);
        EXPECT_EQ(ReportingProcedure(services->Reports()[i]), expected[i]);
        if (expected[i]) {
            EXPECT_EQ(ReportedReason(services->Reports()[i]), "Path/File access error");
        }
    }
}

}  // namespace
}  // namespace tesl
