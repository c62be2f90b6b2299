#include <tessaline/host/PrintingServices.h>

#include <gtest/gtest.h>

#include <tessaline/core/state/ThreadState.h>

namespace tesl {
namespace {

TEST(PrintingServices, KeepsDialogTextsAndPromptsInTheOrderFiledAndNeverBlocks) {
    ResetThreadState();
    const auto services = PrintingServices::Install();
    ASSERT_EQ(&CurrentServices(), services.get());

    Ref<IErrorDialog> dialog = CurrentServices().ThreadErrorDialog();
    dialog->AppendErrorText("first");
    EXPECT_EQ(CurrentServices().MessageBox("Save?", vbYesNo, "Title"), vbOK);
    CurrentServices().Beep();
    dialog->put_Visible(true);
    EXPECT_TRUE(dialog->Visible());
    CurrentServices().ThreadErrorDialog()->AppendErrorText("second");

    ASSERT_EQ(services->Reports().size(), 3u);
    const std::pair<ReportKind, Text> expected[] = {
        {ReportKind::ErrorDialog, "first"}, {ReportKind::MessageBox, "Save?"}, {ReportKind::ErrorDialog, "second"}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].second);
        EXPECT_EQ(services->Reports()[i].kind, expected[i].first);
        EXPECT_EQ(services->Reports()[i].text, expected[i].second);
    }
    ResetThreadState();
}

}  // namespace
}  // namespace tesl
