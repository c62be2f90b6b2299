/*
 * Checks that the installed services record dialog texts and message boxes in one list, in call
 * order, and answer without a user. The test resets the thread's state, installs the services,
 * makes its calls through CurrentServices() and then reads the list from the installed object.
 */
#include <tessaline/host/PrintingServices.h>

#include <gtest/gtest.h>

#include <tessaline/core/state/ThreadState.h>

namespace tesl {
namespace {

TEST(PrintingServices, KeepsDialogTextsAndPromptsInTheOrderFiledAndAnswersEveryQuestionNo) {
    ResetThreadState();
    const auto services = PrintingServices::Install();
    ASSERT_EQ(&CurrentServices(), services.get());

    // The first text is filed when appended, ahead of the message boxes, not when the dialog is
    // made visible.
    Ref<IErrorDialog> dialog = CurrentServices().ThreadErrorDialog();
    dialog->AppendErrorText("first");
    EXPECT_EQ(CurrentServices().MessageBox("Save?", vbYesNo + vbExclamation, "Title"), vbNo);
    EXPECT_EQ(CurrentServices().MessageBox("Saved.", vbOKOnly, ""), vbOK);
    CurrentServices().Beep();
    dialog->put_Visible(true);
    EXPECT_TRUE(dialog->Visible());
    CurrentServices().ThreadErrorDialog()->AppendErrorText("second");

    // Four entries: the beep and the visibility change file none, and the second dialog text gets
    // its own entry.
    const FiledReport expected[] = {{ReportKind::ErrorDialog, "first", ""},
                                    {ReportKind::MessageBox, "Save?", "Title"},
                                    {ReportKind::MessageBox, "Saved.", ""},
                                    {ReportKind::ErrorDialog, "second", ""}};
    ASSERT_EQ(services->Reports().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(services->Reports()[i].kind, expected[i].kind);
        EXPECT_EQ(services->Reports()[i].text, expected[i].text);
        EXPECT_EQ(services->Reports()[i].title, expected[i].title);
    }
    ResetThreadState();
}

}  // namespace
}  // namespace tesl
