/*
 * Checks the survey text tab from the outside: tests select catalog objects, press the form's
 * buttons and type into its box, then compare file bytes, prompts and the tab's state. The usual
 * path is to open a file, start editing, type, then save, or leave by stopping, by a new selection
 * or by a change of view. An answer to a message box has to be set before the step that asks,
 * since the question comes up within that call. Files lie in a scratch folder and are read back as
 * raw bytes, so line endings count.
 */
#include <tessaline/catalogui/SvyViewSourceTab.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include <tessaline/catalogui/frmSearchReplace.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Guid.h>
#include <tessaline/platform/catalog/MouseCursor.h>
#include <tessaline/platform/controls/Colors.h>
#include <tessaline/platform/system/ErrorDialog.h>

#include "tests/catalogui/CatalogFixture.h"
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

constexpr const char* kDiscarded = "Your changes will be discarded.";
constexpr const char* kSaveFailed = "Save was unsuccessful.  Your changes will be discarded.";
constexpr const char* kSaveQuestion = "Do you wish to save your edits?";

// The helpers press the form's buttons, so a test passes through the same handlers as a user.
// SaveEdits() here gives no result; tests that need the outcome call tab->SaveEdits() instead.
class ViewSourceTab : public CatalogFixture {
protected:
    void StartEditing() { Form().cmdStartEditing().Click(); }
    void StopEditing() { Form().cmdStopEditing().Click(); }
    void SaveEdits() { Form().cmdSaveEdits().Click(); }
    // The user types at the end of the text.
    void TypeAtEnd(const Text& text) {
        // The caret goes after the last character, since typing inserts at the caret: for "A\r\n"
        // it is set to 3, and "B" makes "A\r\nB".
        Box().put_SelStart(static_cast<Long>(Box().Text().size()));
        Box().Type(text);
    }
    // Keeps the order in which the boxes were shown, so one comparison checks both which prompts
    // came up and their sequence.
    std::vector<Text> Prompts() const {
        std::vector<Text> prompts;
        for (const RecordedMessageBox& box : services->MessageBoxes()) prompts.push_back(box.prompt);
        return prompts;
    }
    mode_t Mode(const Text& name) const {
        struct stat status {};
        stat(scratch.Path(name).c_str(), &status);
        // The mask drops the file type bits and keeps the permissions, so a regular file's 0100640
        // compares equal to 0640.
        return status.st_mode & 07777;
    }
};

TEST_F(ViewSourceTab, IsTheCreatableViewTabText) {
    // The lower-case name must find the class too, so the lookup may not depend on case.
    const Ref<SvyViewSourceTab> created = query<SvyViewSourceTab>(CreateObject("tesl.svyviewsourcetab"));
    ASSERT_TRUE(created);
    const ClassEntry* entry = ClassRegistry::Instance().FindByProgId("Tesl.SvyViewSourceTab");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->clsid, Guid::Parse(guids::CLSID_SvyViewSourceTab));

    EXPECT_EQ(created->Name(), "Text");
    EXPECT_EQ(created->ClassID()->Value(), "Tesl.SvyViewSourceTab");
    EXPECT_FALSE(created->DefaultToolbarCLSID());
    EXPECT_FALSE(created->SupportsTools());
    // Has to be checked before hWnd(), because asking for the window handle is what makes the
    // form.
    EXPECT_FALSE(created->Form());
    const Long window = created->hWnd();
    EXPECT_NE(window, 0);
    EXPECT_EQ(window, created->Form()->Picture1().hWnd());
    EXPECT_NE(window, tab->hWnd());
}

TEST_F(ViewSourceTab, AppliesToObjectsOfTheSurveyCatalogInterfaceOnly) {
    // No file is written for this object: whether the tab applies rests on the interface the
    // object carries, not on the disk.
    const Ref<GxObject> survey = AddObject(scratch.Path("a.qj"), folder);
    EXPECT_TRUE(tab->Applies(survey));
    EXPECT_FALSE(tab->Applies(folder));
    EXPECT_FALSE(tab->Applies(nullptr));
    EXPECT_FALSE(tab->Applies(GxObject::Create("b.qj", folder, {Guid::Parse("{B1DE27AB-D892-11D1-AA81-064342000000}")})));
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(ViewSourceTab, ShowsTheSelectedSurveyFileOrTheFileOfASelectedClass) {
    // Mixed line endings and a byte that is not valid UTF-8 show that the text reaches the box
    // unconverted.
    const Text bytes = "#HDR Levee \xC9tude\r\nlf only\nline 3\r\n";
    const Ref<GxObject> survey = AddFile("a.qj", bytes);
    // The class's full name continues the survey file's path, and its parent is the survey object;
    // selecting it must still show the file's bytes.
    const Ref<GxObject> sections = AddObject(survey->FullName() + "/a.qj CrossSections", survey);
    AddFile("notes.txt", "not a survey\r\n");
    const Ref<GxObject> notes = GxObject::Create(scratch.Path("notes.txt"), folder);

    // Activated, the tab shows the location.
    Select(sections);
    ShowTextTab();
    EXPECT_EQ(Box().Text(), bytes);

    // Then it follows the selection.
    struct Case {
        const char* what;
        Ref<IGxObject> object;
        Text shown;
    };
    // The folder and the plain text file each come right after a case that shows bytes, so text
    // left over from the previous selection would fail them.
    const Case cases[] = {
        {"survey file", survey, bytes},
        {"folder", folder, ""},
        {"feature class", sections, bytes},
        {"file that is no survey", notes, ""},
        {"catalog root", root, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Select(test.object);
        EXPECT_EQ(Box().Text(), test.shown);
    }
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(ViewSourceTab, EditSessionButtonsLockAndColourTheText) {
    Open(AddFile("a.qj", "A\r\n"));
    struct State {
        Boolean editing, locked, start, stop, save;
        Long color;
    };
    const auto state = [&] {
        return State{tab->m_InEditingMode(),        Box().Locked(),
                     Form().cmdStartEditing().Enabled(), Form().cmdStopEditing().Enabled(),
                     Form().cmdSaveEdits().Enabled(),    Box().BackColor()};
    };
    // Compares field by field, so a failure names the property that is wrong.
    const auto expect = [&](const State& want) {
        const State got = state();
        EXPECT_EQ(got.editing, want.editing);
        EXPECT_EQ(got.locked, want.locked);
        EXPECT_EQ(got.start, want.start);
        EXPECT_EQ(got.stop, want.stop);
        EXPECT_EQ(got.save, want.save);
        EXPECT_EQ(got.color, want.color);
    };
    // Values follow the order of State's fields: not editing, locked, Start enabled, Stop and Save
    // disabled.
    const State viewing{false, true, true, false, false, vbWindowBackground};
    const State editing{true, false, false, true, true, RgbColor(0xC0, 0xFF, 0xC0)};

    expect(viewing);
    // A locked box must ignore the user's typing.
    Box().Type("typed while viewing");
    EXPECT_EQ(Box().Text(), "A\r\n");
    StartEditing();
    expect(editing);
    StopEditing();
    expect(viewing);
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(ViewSourceTab, SavingWritesTheBoxBytesAndEndsTheLastLineOnlyWhenOpen) {
    struct Case {
        const char* file;
        const char* typed;
        const char* saved;
    };
    // Text that is empty or ends in \r or \n is saved byte for byte; otherwise \r\n is added. So
    // "A\r\n" with "C" typed is saved as "A\r\nC\r\n", while "C\r\n" typed gives the same bytes
    // with nothing added.
    const Case cases[] = {
        {"A\r\nB\r\n", "", "A\r\nB\r\n"},
        {"A\nB\n", "", "A\nB\n"},
        {"caf\xE9\rB\r", "", "caf\xE9\rB\r"},
        {"", "", ""},
        {"A\r\nB", "", "A\r\nB\r\n"},
        {"A\r\n", "C", "A\r\nC\r\n"},
        {"A\r\n", "C\r\n", "A\r\nC\r\n"},
        {"A\n", "C\n", "A\nC\n"},
        // The text is the file's bytes: a UTF-8 byte-order mark is shown and saved with it.
        {"\xEF\xBB\xBF" "A\r\n", "C", "\xEF\xBB\xBF" "A\r\nC\r\n"},
    };
    int index = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("file ") + test.file + " typed " + test.typed);
        const Text name = "s" + std::to_string(index++) + ".qj";
        Open(AddFile(name, test.file));
        StartEditing();
        TypeAtEnd(test.typed);
        SaveEdits();
        EXPECT_EQ(FileBytes(name), test.saved);
        EXPECT_TRUE(tab->m_InEditingMode());
        // A saved text is no change: leaving the session asks nothing.
        StopEditing();
        // Takes the tab out of view, so the next case's Open activates it afresh instead of only
        // changing the selection under it.
        ShowContents();
    }
    EXPECT_TRUE(services->MessageBoxes().empty());
    // Every save must have put the default cursor back by now.
    EXPECT_EQ(MouseCursor::Shown(), esriSystemMouseCursorDefault);
}

TEST_F(ViewSourceTab, SavingTwiceWritesTwiceAndKeepsThePermissionBits) {
    Open(AddFile("a.qj", "A\r\n"));
    chmod(scratch.Path("a.qj").c_str(), 0640);
    StartEditing();
    TypeAtEnd("B");
    EXPECT_TRUE(tab->SaveEdits());
    // With the file gone, only a real second write can bring it back; a save that skipped
    // unchanged text would fail the next check.
    std::remove(scratch.Path("a.qj").c_str());
    EXPECT_TRUE(tab->SaveEdits());
    EXPECT_EQ(FileBytes("a.qj"), "A\r\nB\r\n");
    scratch.Write("a.qj", "A\r\n");
    // The bits are set again because the file was removed and made anew since the first chmod; the
    // save that follows must keep them.
    chmod(scratch.Path("a.qj").c_str(), 0640);
    EXPECT_TRUE(tab->SaveEdits());
    EXPECT_EQ(Mode("a.qj"), 0640u);
}

TEST_F(ViewSourceTab, AFailedSaveLeavesTheFileAndTheSessionAndSaysSo) {
    Open(AddFile("a.qj", "A\r\n"));
    // Read-only for everyone, which is what makes the save fail; the same bits must still be there
    // afterwards.
    chmod(scratch.Path("a.qj").c_str(), 0444);
    StartEditing();
    TypeAtEnd("B");
    SaveEdits();
    EXPECT_EQ(FileBytes("a.qj"), "A\r\n");
    EXPECT_EQ(Mode("a.qj"), 0444u);
    EXPECT_EQ(Prompts(), (std::vector<Text>{kSaveFailed}));
    EXPECT_EQ(services->MessageBoxes()[0].buttons, vbOKOnly);
    EXPECT_EQ(services->MessageBoxes()[0].title, "");
    // The message keeps its fixed text; the system's reason is kept for whoever reports it.
    EXPECT_EQ(tab->SaveFailure(), "Permission denied");
    EXPECT_TRUE(tab->m_InEditingMode());
    EXPECT_EQ(Box().Text(), "A\r\nB");

    // The change is still a change: leaving offers to save again, and No reloads the file.
    services->AnswerWith(vbNo);
    StopEditing();
    EXPECT_EQ(Prompts(), (std::vector<Text>{kSaveFailed, kSaveQuestion, kDiscarded}));
    EXPECT_EQ(services->MessageBoxes()[1].buttons, vbYesNo);
    EXPECT_EQ(services->MessageBoxes()[1].title, "Stop Editing");
    EXPECT_EQ(Box().Text(), "A\r\n");
    EXPECT_FALSE(tab->m_InEditingMode());
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(ViewSourceTab, AFolderThatIsGoneFailsTheSave) {
    Open(AddFile("a.qj", "A\r\n"));
    StartEditing();
    // Removes the whole folder, not just the file: a missing file alone is made anew by a save,
    // but a missing folder gives it nowhere to go.
    std::filesystem::remove_all(scratch.Path());
    EXPECT_FALSE(tab->SaveEdits());
    EXPECT_EQ(Prompts(), (std::vector<Text>{kSaveFailed}));
    EXPECT_EQ(tab->SaveFailure(), "Path not found");

    // A save that succeeds has no reason to keep.
    std::filesystem::create_directories(scratch.Path());
    // The failed save kept both the text and its destination, so the same call succeeds once the
    // folder is back.
    EXPECT_TRUE(tab->SaveEdits());
    EXPECT_EQ(tab->SaveFailure(), "");
}

// A survey file listed through a symbolic link to one kept elsewhere: the save edits that
// file, which keeps its permission bits, and the link stays; once the file is gone, the save
// fails and makes no file behind the link.
TEST_F(ViewSourceTab, SavingThroughALinkEditsTheFileItNames) {
    ScratchFolder elsewhere;
    const Text real = elsewhere.Write("a.qj", "A\r\n");
    chmod(real.c_str(), 0640);
    std::filesystem::create_symlink(real, scratch.Path("l.qj"));
    Open(AddObject(scratch.Path("l.qj"), folder));
    StartEditing();
    TypeAtEnd("B");
    EXPECT_TRUE(tab->SaveEdits());
    EXPECT_EQ(ReadFile(real), "A\r\nB\r\n");
    struct stat status {};
    stat(real.c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // Still a link to the same target: the save must not put a regular file in the link's place.
    EXPECT_EQ(std::filesystem::read_symlink(scratch.Path("l.qj")), real);

    // The link now points at nothing. Unlike a plain file that was removed, which a save makes
    // anew, the target must stay absent.
    std::remove(real.c_str());
    EXPECT_FALSE(tab->SaveEdits());
    EXPECT_EQ(Prompts(), (std::vector<Text>{kSaveFailed}));
    EXPECT_FALSE(std::filesystem::exists(real));
    EXPECT_EQ(std::filesystem::read_symlink(scratch.Path("l.qj")), real);
}

TEST_F(ViewSourceTab, NothingIsSavedOverAFileTheTextDidNotComeFrom) {
    const Ref<GxObject> survey = AddFile("a.qj", "A\r\n");
    const Ref<GxObject> missing = AddObject(scratch.Path("gone.qj"), folder);
    Open(survey);

    // A selection that is no survey file leaves nothing to save to.
    Select(folder);
    // A session can start with no survey file shown, so it is the save itself that has to refuse.
    StartEditing();
    Box().Type("over a.qj?");
    EXPECT_FALSE(tab->SaveEdits());
    EXPECT_EQ(FileBytes("a.qj"), "A\r\n");

    // So does a survey file that cannot be read: the handler raises it back to the catalog.
    Select(survey);
    StartEditing();
    Box().Type("X");
    // The typed "X" is an unsaved change, so selecting another object asks first; No lets the
    // selection go on to the file that cannot be read.
    services->AnswerWith(vbNo);
    EXPECT_NE(ErrorNumberOf([&] { Select(missing); }), 0);
    EXPECT_EQ(Box().Text(), "");
    StartEditing();
    Box().Type("over a.qj?");
    // The failed load must also have dropped a.qj as the destination, or this text would land in
    // the file shown before.
    EXPECT_FALSE(tab->SaveEdits());
    EXPECT_EQ(FileBytes("a.qj"), "A\r\n");
    EXPECT_FALSE(std::filesystem::exists(scratch.Path("gone.qj")));
}

TEST_F(ViewSourceTab, StopEditingOffersToSaveOnlyAChangedText) {
    const Ref<GxObject> survey = AddFile("a.qj", "A\r\n");
    Open(survey);
    StartEditing();
    StopEditing();
    EXPECT_TRUE(services->MessageBoxes().empty());

    StartEditing();
    TypeAtEnd("B");
    services->AnswerWith(vbYes);
    StopEditing();
    EXPECT_EQ(Prompts(), (std::vector<Text>{kSaveQuestion}));
    EXPECT_EQ(FileBytes("a.qj"), "A\r\nB\r\n");
    EXPECT_FALSE(tab->m_InEditingMode());
    // Leaving the session asks the catalog to read the file again.
    EXPECT_EQ(survey->RefreshCount(), 2);
}

TEST_F(ViewSourceTab, ChangingTheSelectionWhileEditingOffersToSaveThenShowsTheNewFile) {
    const Ref<GxObject> first = AddFile("a.qj", "A\r\n");
    const Ref<GxObject> second = AddFile("b.qj", "B\r\n");
    const Ref<GxObject> sections = AddObject(second->FullName() + "/b.qj CrossSections", second);
    Open(first);
    StartEditing();
    TypeAtEnd("changed");
    services->AnswerWith(vbYes);
    // The old text has to be saved before the new one is loaded, or the box would already hold
    // b.qj's text when a.qj is written.
    Select(sections);
    EXPECT_EQ(Prompts(), (std::vector<Text>{kSaveQuestion}));
    EXPECT_EQ(FileBytes("a.qj"), "A\r\nchanged\r\n");
    EXPECT_FALSE(tab->m_InEditingMode());
    EXPECT_TRUE(Box().Locked());
    EXPECT_EQ(Box().Text(), "B\r\n");
    // The survey file of the selected class is what the catalog reads again.
    EXPECT_EQ(second->RefreshCount(), 1);
    EXPECT_EQ(sections->RefreshCount(), 0);
}

TEST_F(ViewSourceTab, TheStatusBarShowsTheCaretsLine) {
    Open(AddFile("a.qj", "one\r\ntwo\nthree\r\n"));
    const struct {
        Long caret;
        const char* message;
    } cases[] = {{0, "Line number: 1"}, {4, "Line number: 1"}, {5, "Line number: 2"}, {9, "Line number: 3"}};
    for (const auto& test : cases) {
        Box().put_SelStart(test.caret);
        EXPECT_EQ(application->StatusBar()->Message(0), test.message) << test.caret;
    }

    // A form that has no application shows nothing.
    const Ref<SvyViewSourceTab> loose = SvyViewSourceTab::Create();
    loose->GetRichTextBox()->put_Text("x\r\ny");
    loose->GetRichTextBox()->put_SelStart(3);
    EXPECT_EQ(application->StatusBar()->Message(0), "Line number: 3");
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(ViewSourceTab, CtrlFShowsOneFindAndReplaceWindow) {
    Open(AddFile("a.qj", "A\r\n"));
    EXPECT_FALSE(Form().SearchReplace());
    // KeyPress gives back the code 6 unchanged, and the text checked at the end shows that the key
    // typed nothing into the box.
    EXPECT_EQ(Box().KeyPress(6), 6);
    const Ref<frmSearchReplace> window = Form().SearchReplace();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->Frame()->Visible());
    EXPECT_EQ(window->Frame()->Caption(), "Find and Replace");

    window->Frame()->put_Visible(false);
    // Pressed on the form's own window this time, not in the box; it must bring back the hidden
    // window rather than make a second one.
    EXPECT_EQ(Form().Window().KeyPress(6), 6);
    EXPECT_TRUE(Form().SearchReplace().Is(window));
    EXPECT_TRUE(window->Frame()->Visible());
    EXPECT_EQ(Box().Text(), "A\r\n");
}

TEST_F(ViewSourceTab, TheTextBoxFollowsThePictureBoxNeverBelowOneTwip) {
    Open(AddFile("a.qj", "A\r\n"));
    const struct {
        Double width, height, boxWidth, boxHeight;
    } cases[] = {{6735, 6615, 6495, 5775}, {10000, 8000, 9760, 7160}, {240, 840, 1, 1}, {100, 5000, 1, 4160}};
    for (const auto& test : cases) {
        Form().Picture1().Size(test.width, test.height);
        EXPECT_EQ(Box().Width(), test.boxWidth) << test.width;
        EXPECT_EQ(Box().Height(), test.boxHeight) << test.height;
        EXPECT_EQ(Box().Left(), 120);
        EXPECT_EQ(Box().Top(), 720);
    }
}

TEST_F(ViewSourceTab, DeactivatingOffersToSaveAndLetsGoOfTheFormAndTheSelection) {
    const Ref<GxObject> survey = AddFile("a.qj", "A\r\n");
    Open(survey);
    // Kept to tell the first form's window from the one made by the later activation.
    const Long window = tab->hWnd();
    StartEditing();
    TypeAtEnd("B");
    services->AnswerWith(vbNo);
    ShowContents();
    EXPECT_EQ(Prompts(), (std::vector<Text>{kSaveQuestion, kDiscarded}));
    EXPECT_FALSE(tab->m_InEditingMode());
    // Asked through Form() and not hWnd(), which would make a new form and hide that the old one
    // was let go.
    EXPECT_FALSE(tab->Form());
    EXPECT_EQ(FileBytes("a.qj"), "A\r\n");

    // The selection no longer reaches the tab; a new activation makes a new form.
    Select(folder);
    EXPECT_FALSE(tab->Form());
    Select(survey);
    ShowTextTab();
    EXPECT_NE(tab->hWnd(), window);
    EXPECT_EQ(Box().Text(), "A\r\n");
}

TEST_F(ViewSourceTab, TheHourglassShowsWhileTheFileIsWritten) {
    class WatchingServices final : public Services {
    public:
        MsgBoxResult MessageBox(const Text&, Long, const Text&) override { return vbOK; }
        void Beep() override {}
        // Reads the cursor at the moment of writing, since it is back to the default once
        // SaveEdits returns; then does the real write, so the save succeeds.
        void WriteTextFile(const Text& path, const Text& bytes) override {
            cursor = MouseCursor::Shown();
            FileSystem::WriteTextFile(path, bytes);
        }
        // Keeps this value if no write happens, so a save that skipped the file would fail the
        // hourglass check.
        Long cursor = -1;

    protected:
        Ref<IErrorDialog> CreateErrorDialog() override { return ErrorDialog::Create(); }
    };
    const auto watching = std::make_shared<WatchingServices>();
    Open(AddFile("a.qj", "A\r\n"));
    // Installed after the file is open, so only the save runs on these services; the test holds
    // its own reference to read the cursor afterwards.
    InstallServices(watching);
    // Called with no edit session started: the method itself does not require one.
    EXPECT_TRUE(tab->SaveEdits());
    EXPECT_EQ(watching->cursor, esriSystemMouseCursorHourglass);
    EXPECT_EQ(MouseCursor::Shown(), esriSystemMouseCursorDefault);
}

}  // namespace
}  // namespace tesl
