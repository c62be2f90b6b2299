/*
 * Exercises the services through which code reaches dialogs, message boxes, beeps and the file
 * system. CurrentServices answers per thread, with a default until InstallServices puts another in
 * place. RecordingServices shows nothing on screen: it keeps what it was asked and answers message
 * boxes as the test arranged beforehand.
 */
#include <tessaline/platform/system/RecordingServices.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace tesl {
namespace {

TEST(Services, DefaultIsInstalledOnFirstUseAndBelongsToItsThread) {
    // Clears what an earlier test may have installed, so the next call has to supply the default.
    InstallServices(nullptr);
    Services& first = CurrentServices();
    EXPECT_EQ(&first, &CurrentServices());
    EXPECT_NE(dynamic_cast<RecordingServices*>(&first), nullptr);

    auto fake = std::make_shared<RecordingServices>();
    InstallServices(fake);
    EXPECT_EQ(&CurrentServices(), fake.get());

    Services* other = nullptr;
    // The pointer is compared and never dereferenced, as the other thread's services may end with
    // the thread.
    std::thread([&] { other = &CurrentServices(); }).join();
    EXPECT_NE(other, fake.get());
    InstallServices(nullptr);
}

TEST(Services, ErrorDialogIsCreatedOnceAndKeepsTextsInOrder) {
    RecordingServices services;
    EXPECT_TRUE(services.DialogTexts().empty());
    EXPECT_FALSE(services.DialogVisible());

    Ref<IErrorDialog> dialog = services.ThreadErrorDialog();
    // A second request must give the same dialog, or texts appended by different callers would be
    // scattered.
    EXPECT_TRUE(services.ThreadErrorDialog().Is(dialog));
    dialog->AppendErrorText("first");
    dialog->AppendErrorText("second");
    EXPECT_FALSE(services.DialogVisible());
    dialog->put_Visible(true);

    EXPECT_EQ(services.DialogTexts(), (std::vector<Text>{"first", "second"}));
    EXPECT_TRUE(services.DialogVisible());
    EXPECT_TRUE(dialog->Visible());
}

TEST(Services, RecordingServicesRemembersMessageBoxesAndBeeps) {
    RecordingServices services;
    EXPECT_EQ(services.MessageBox("Saved", vbOKOnly, ""), vbOK);
    services.AnswerWith(vbNo);
    services.Beep();
    EXPECT_EQ(services.MessageBox("Save?", vbYesNo, "Stop Editing"), vbNo);

    ASSERT_EQ(services.MessageBoxes().size(), 2u);
    EXPECT_EQ(services.MessageBoxes()[0].prompt, "Saved");
    EXPECT_EQ(services.MessageBoxes()[0].title, "");
    EXPECT_EQ(services.MessageBoxes()[1].buttons, vbYesNo);
    EXPECT_EQ(services.MessageBoxes()[1].title, "Stop Editing");
    EXPECT_EQ(services.BeepCount(), 1);
}

TEST(Services, RecordingServicesAnswerYesNoBoxesAsTheTestSays) {
    RecordingServices services;
    EXPECT_EQ(services.MessageBox("Start?", vbYesNo, "Start Edit Session?"), vbYes);  // the first button
    services.AnswerWith(vbNo);
    EXPECT_EQ(services.MessageBox("Start?", vbYesNo, "Start Edit Session?"), vbNo);
    // The icon flag is added to the button value, so the buttons must be recognised with other
    // bits set.
    EXPECT_EQ(services.MessageBox("Start?", vbYesNo + vbExclamation, ""), vbNo);
    // The prepared answer No stays in force but does not fit this box, which answers OK.
    EXPECT_EQ(services.MessageBox("Discarded.", vbOKOnly, ""), vbOK);  // a box without No
    EXPECT_EQ(services.MessageBox("Done.", vbInformation, "PELUX Tessaline"), vbOK);
    services.AnswerWith(vbYes);
    EXPECT_EQ(services.MessageBox("Save?", vbYesNo, "Stop Editing"), vbYes);
    EXPECT_EQ(services.MessageBoxes().size(), 6u);
}

TEST(Services, FileAndFolderTestsSeeTheRealFileSystem) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("tesl_services_" + std::to_string(::getpid()));
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "A.qj") << "x";

    struct Case {
        Text path;
        bool file;
        bool folder;
    };
    // The path below A.qj treats a file as a folder; like the empty path, it must answer false
    // twice.
    const Case cases[] = {
        {(folder / "A.qj").string(), true, false},
        {(folder / "sub").string(), false, true},
        {(folder / "missing.qj").string(), false, false},
        {(folder / "A.qj" / "below").string(), false, false},
        {"", false, false},
    };
    RecordingServices services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(services.FileExists(c.path), c.file);
        EXPECT_EQ(services.FolderExists(c.path), c.folder);
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tesl
