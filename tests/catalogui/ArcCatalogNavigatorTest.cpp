/*
 * Checks that a jump to a line of a file selects the file in the catalog, brings up its text tab
 * and selects the line together with its break. The first group of tests drives a catalog and
 * reads the outcome from the text box and from the recorded message boxes and dialogs. A message
 * box carries a message meant for the user, such as a line that does not exist, while a dialog
 * text carries an error report with its call trace. The second group runs bare maps and catalogs
 * to see which catalog the navigator picks and how long it waits, read from the message loop's
 * clock.
 */
#include <tessaline/catalogui/ArcCatalogNavigator.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <tessaline/core/files/LineReader.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/catalog/MxApplication.h>
#include <tessaline/platform/system/MessageLoop.h>

#include "tests/catalogui/CatalogFixture.h"

namespace tesl {
namespace {

// Compared with the whole prompt, so a change of a single character in the navigator's message has
// to be made here too.
constexpr const char* kNoSuchLine =
    "Warning, the error line that you are looking for does not exist or is past the last line of the file.";
constexpr const char* kStopEditingFirst =
    "Please first click the 'Stop Editing' Button before attempting to view the error line.";

class NavigatorJump : public CatalogFixture {
protected:
    // Each jump goes through a new navigator, so nothing a test sees can depend on state kept in
    // the object between two jumps.
    void Jump(Long line, const Text& file) { ArcCatalogNavigator::Create()->JumpToError(line, file); }
    // Start and length of the selection; {0, 0} is what the tests expect where no line was shown.
    std::pair<Long, Long> Selection() { return {Box().SelStart(), Box().SelLength()}; }
};

// The jump starts from the contents view, so the change to the text tab is the navigator's doing.
// HideSelection has to be off, because a text box that hides its selection shows none while the
// focus is elsewhere.
TEST_F(NavigatorJump, SelectsTheFileShowsTheTextTabAndSelectsTheWholeLine) {
    Text text;
    for (int line = 1; line <= 10; ++line) text += "line " + std::to_string(line) + "\r\n";
    const Ref<GxObject> survey = AddFile("a.qj", text);
    ShowContents();
    Jump(5, survey->FullName());

    EXPECT_TRUE(application->Selection()->Location().Is(survey));
    ASSERT_TRUE(application->View().Is(tab));
    EXPECT_EQ(Box().SelText(), "line 5\r\n");
    EXPECT_FALSE(Box().HideSelection());
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_TRUE(services->DialogTexts().empty());
}

// Every line of texts with every kind of line break, long and short lines, is found by the
// search and selected whole; lines that are not there give the warning.
TEST_F(NavigatorJump, EveryLineIsSelectedWithItsBreakAndNoOtherLineIs) {
    Text mixed;
    for (int line = 1; line <= 97; ++line) {
        mixed += Text(static_cast<std::size_t>(line * 7 % 13), 'x');
        mixed += line % 3 == 0 ? "\r\n" : line % 3 == 1 ? "\n" : "\r";
    }
    struct Case {
        const char* what;
        Text text;
        std::vector<Text> lines;
    };
    const Case cases[] = {
        {"one character", "a", {"a"}},
        {"no last break", "ab\r\ncd", {"ab\r\n", "cd"}},
        {"empty first line", "\r\nX\r\n", {"\r\n", "X\r\n"}},
        {"empty lines", "\r\n\r\n\r\n", {"\r\n", "\r\n", "\r\n"}},
        {"lone CR and LF", "a\rb\nc", {"a\r", "b\n", "c"}},
        {"mixed", mixed, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Text name = std::string(test.what) + ".qj";
        const Ref<GxObject> survey = AddFile(name, test.text);
        std::vector<Text> lines = test.lines;
        if (lines.empty()) {
            for (std::size_t at = 0; at < test.text.size();) {
                std::size_t end = test.text.find_first_of("\r\n", at);
                // CR LF counts as one break of two characters. At the last character compare sees
                // only one character, which cannot equal the pair, so the step is 1.
                end += test.text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
                lines.push_back(test.text.substr(at, end - at));
                at = end;
            }
        }
        for (std::size_t line = 1; line <= lines.size(); ++line) {
            Jump(static_cast<Long>(line), survey->FullName());
            ASSERT_EQ(Box().SelText(), lines[line - 1]) << "line " << line;
        }
        // Zero, a negative number and the first number past the end: for "ab\r\ncd", which has two
        // lines, that is 3.
        for (const Long line : {Long{0}, Long{-1}, static_cast<Long>(lines.size() + 1)}) {
            // Drops the selection left by the jump before, so that the length of 0 checked below
            // speaks for this jump alone.
            Box().put_SelStart(0);
            Jump(line, survey->FullName());
            EXPECT_EQ(Box().SelLength(), 0) << "line " << line;
        }
        // Exactly three, one for each missing line, which also shows that no jump to an existing
        // line gave a warning.
        ASSERT_EQ(services->MessageBoxes().size(), 3u);
        EXPECT_EQ(services->MessageBoxes()[0].prompt, kNoSuchLine);
        EXPECT_EQ(services->MessageBoxes()[0].title, "");
        FreshServices();
    }
}

// The line a reader counts (and names in its messages) is the line the jump shows and the
// status bar names, whatever ends the lines: QJ records ended by lone CRs, as old Macintosh
// files have them, and every kind of line end side by side.
TEST_F(NavigatorJump, TheLineAReaderCountsIsTheLineTheJumpShows) {
    // The second text splits as a, b, c, d, empty, e, empty, f, empty, g, which makes 10. After d
    // the first CR ends the line and the CR LF that follows is an empty line of its own; in
    // "e\n\rf" the LF and the CR are two breaks, since only CR followed by LF is a pair.
    const struct {
        const char* what;
        Text bytes;
        Long lines;
    } cases[] = {
        {"CR only",
         "#H00 QJ09\r#H02 3/8/2022\r\r; comment\r#X01 665500 3433000 665600 3433000 1250 XS-1\r"
         "101,665550.00,3432990.00,4.32,TB\r102,665551.00,abc,3.10,CL\r",
         7},
        {"every kind", "a\r\nb\nc\rd\r\r\ne\n\rf\r\rg", 10},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const Ref<GxObject> survey = AddFile(std::string(test.what) + ".qj", test.bytes);
        Open(survey);
        LineReader reader(survey->FullName());
        Long lines = 0;
        while (const auto line = reader.NextLine()) {
            // Keeps the number of the last line read, so after the loop it is the reader's count,
            // and one more is the first line that must give the warning.
            lines = line->number;
            Jump(lines, survey->FullName());
            const Text selected = Box().SelText();
            // The min keeps substr from throwing when the selection is shorter than the line's
            // text; the comparison below then reports the difference. An empty line end is right
            // for a last line without a break, such as g.
            const Text lineEnd = selected.substr(std::min(selected.size(), line->text.size()));
            EXPECT_EQ(selected.substr(0, line->text.size()), line->text) << "line " << lines;
            EXPECT_TRUE(lineEnd == "\r\n" || lineEnd == "\n" || lineEnd == "\r" || lineEnd.empty()) << "line " << lines;
            EXPECT_EQ(application->StatusBar()->Message(0), "Line number: " + std::to_string(lines));
        }
        EXPECT_EQ(lines, test.lines);
        EXPECT_TRUE(services->MessageBoxes().empty());
        Jump(lines + 1, survey->FullName());
        ASSERT_EQ(services->MessageBoxes().size(), 1u);
        EXPECT_EQ(services->MessageBoxes()[0].prompt, kNoSuchLine);
        FreshServices();
    }
}

TEST_F(NavigatorJump, AnEmptyFileHasNoLineToShow) {
    const Ref<GxObject> survey = AddFile("a.qj", "");
    Jump(1, survey->FullName());
    EXPECT_TRUE(application->View().Is(tab));
    ASSERT_EQ(services->MessageBoxes().size(), 1u);
    EXPECT_EQ(services->MessageBoxes()[0].prompt, kNoSuchLine);
}

TEST_F(NavigatorJump, AFileTheCatalogDoesNotKnowIsReportedAndNoLineIsShown) {
    const Ref<GxObject> shown = AddFile("a.qj", "A\r\nB\r\n");
    Open(shown);
    Jump(2, scratch.Path("b.qj"));
    EXPECT_TRUE(application->Selection()->Location().Is(shown));
    EXPECT_EQ(Selection(), (std::pair<Long, Long>{0, 0}));
    ASSERT_EQ(services->DialogTexts().size(), 1u);
    EXPECT_NE(services->DialogTexts()[0].find("\tSelectSurveyFile ArcCatalogNavigator \r\n\r\nError Number \r\n\t91"),
              Text::npos);
}

TEST_F(NavigatorJump, AFileThatCannotBeReadIsNotShownAndNoLineOfAnotherFileIs) {
    const Ref<GxObject> shown = AddFile("a.qj", "A\r\nB\r\n");
    const Ref<GxObject> missing = AddObject(scratch.Path("gone.qj"), folder);
    Open(shown);
    Jump(2, missing->FullName());
    EXPECT_EQ(Box().Text(), "");
    EXPECT_EQ(Selection(), (std::pair<Long, Long>{0, 0}));
    ASSERT_EQ(services->DialogTexts().size(), 1u);
    EXPECT_NE(services->DialogTexts()[0].find("\tSelectSurveyFile ArcCatalogNavigator \r\n"), Text::npos);
}

// Both objects have the same full name, so only their order in the folder can decide between them.
TEST_F(NavigatorJump, OfObjectsOfOneNameTheFirstIsSelected) {
    const Ref<GxObject> survey = AddFile("a.qj", "A\r\nB\r\n");
    const Ref<GxObject> twin = AddObject(survey->FullName(), folder);
    Jump(2, survey->FullName());
    EXPECT_TRUE(application->Selection()->Location().Is(survey));
    EXPECT_EQ(Box().SelText(), "B\r\n");
}

TEST_F(NavigatorJump, ATabStillInAnEditSessionShowsTheStopEditingMessage) {
    const Ref<GxObject> survey = AddFile("a.qj", "A\r\nB\r\n");
    ShowContents();
    // Sets the mode on the tab directly, without the Start Editing button, so that the jump meets
    // a tab that is still editing once it is in view.
    tab->put_m_InEditingMode(true);
    Jump(2, survey->FullName());
    EXPECT_TRUE(application->View().Is(tab));
    EXPECT_EQ(Selection(), (std::pair<Long, Long>{0, 0}));
    ASSERT_EQ(services->MessageBoxes().size(), 1u);
    EXPECT_EQ(services->MessageBoxes()[0].prompt, kStopEditingFirst);
    EXPECT_EQ(services->MessageBoxes()[0].buttons, vbOKOnly);
}

// Selecting the other file ends the session before the line is looked up. The single message box
// is therefore the save offer, and the message about stopping the edit does not appear; the X
// typed at the start reaches a.qj.
TEST_F(NavigatorJump, AnEditSessionEndsWithTheSaveOfferWhenTheFileIsSelected) {
    const Ref<GxObject> first = AddFile("a.qj", "A\r\n");
    const Ref<GxObject> second = AddFile("b.qj", "B\r\nC\r\n");
    Open(first);
    Form().cmdStartEditing().Click();
    Box().Type("X");
    Jump(2, second->FullName());
    EXPECT_EQ(FileBytes("a.qj"), "XA\r\n");
    EXPECT_EQ(Box().SelText(), "C\r\n");
    ASSERT_EQ(services->MessageBoxes().size(), 1u);
    EXPECT_EQ(services->MessageBoxes()[0].prompt, "Do you wish to save your edits?");
}

// The jump ends silently after selecting the object: the view stays on the contents, the tab's
// form is not created, and there is no warning about the line.
TEST_F(NavigatorJump, ALocationTheTabDoesNotApplyToShowsNoLine) {
    const Ref<GxObject> plain = GxObject::Create(scratch.Path("a.qj"), folder);
    scratch.Write("a.qj", "A\r\n");
    application->Objects()->Add(plain);
    ShowContents();
    Jump(1, plain->FullName());
    EXPECT_TRUE(application->Selection()->Location().Is(plain));
    EXPECT_TRUE(application->View().Is(contents));
    EXPECT_FALSE(tab->Form());
    EXPECT_TRUE(services->MessageBoxes().empty());
}

// The running applications, in the order they started, without a catalog fixture.
class NavigatorFindsTheCatalog : public RecordingFixture {
protected:
    void TearDown() override {
        // The list also holds the catalogs that maps launched, since the callback in StartMap adds
        // them to it.
        for (const Ref<GxApplication>& catalog : catalogs) catalog->Shutdown();
        RecordingFixture::TearDown();
    }
    Ref<GxApplication> StartCatalog() {
        catalogs.push_back(GxApplication::Create());
        CurrentRunningApplications().Add(catalogs.back());
        return catalogs.back();
    }
    // The callback creates the catalog only when the map launches it, so the length of the list
    // tells how many launches have taken place. It captures the fixture, which must outlive the
    // map's use of it.
    Ref<MxApplication> StartMap(Long launchMilliseconds) {
        const Ref<MxApplication> map = MxApplication::Create({[this] {
                                                                  catalogs.push_back(GxApplication::Create());
                                                                  return Ref<IApplication>(catalogs.back());
                                                              },
                                                              launchMilliseconds});
        CurrentRunningApplications().Add(map);
        return map;
    }
    Ref<IGxApplication> Found() { return ArcCatalogNavigator::Create()->GetGxApplication(); }

    std::vector<Ref<GxApplication>> catalogs;
};

// The map started first, yet a running catalog takes precedence over launching one. The clock
// still at 0 shows that there was no wait.
TEST_F(NavigatorFindsTheCatalog, TheFirstRunningCatalogIsUsed) {
    StartMap(0);
    const Ref<GxApplication> first = StartCatalog();
    StartCatalog();
    EXPECT_TRUE(Found().Is(first));
    EXPECT_EQ(CurrentMessageLoop().Now(), 0);
}

TEST_F(NavigatorFindsTheCatalog, WithoutACatalogTheLastMapStartsOneAndTheNavigatorWaitsForIt) {
    // The delays tell the maps apart: a catalog from the first would be seen at 250, one from the
    // last is not there yet at 1000 and is seen at 1250.
    const Ref<MxApplication> first = StartMap(100);
    const Ref<MxApplication> last = StartMap(1100);
    const Ref<IGxApplication> found = Found();
    ASSERT_EQ(catalogs.size(), 1u);
    EXPECT_TRUE(found.Is(catalogs[0]));
    EXPECT_EQ(first->LaunchCount(), 0);
    EXPECT_EQ(last->LaunchCount(), 1);
    // The table is looked at every 250 ms, so the catalog is seen at the first look after it came.
    EXPECT_EQ(CurrentMessageLoop().Now(), 1250);
}

TEST_F(NavigatorFindsTheCatalog, TheWaitIsBounded) {
    // One millisecond too late: the navigator gives up at the bound with no catalog and no error
    // report, though the map was asked to launch one.
    const Ref<MxApplication> map = StartMap(ArcCatalogNavigator::kCatalogWait + 1);
    EXPECT_FALSE(Found());
    EXPECT_EQ(CurrentMessageLoop().Now(), ArcCatalogNavigator::kCatalogWait);
    EXPECT_EQ(map->LaunchCount(), 1);
    EXPECT_TRUE(services->DialogTexts().empty());

    // A catalog that arrives exactly at the bound is still seen.
    ResetThreadState();
    // This needs a look at the bound itself, not just one an interval earlier.
    StartMap(ArcCatalogNavigator::kCatalogWait);
    EXPECT_TRUE(Found());
}

// With no application at all the jump does nothing and says nothing, unlike a map that lacks the
// command, which leads to an error report.
TEST_F(NavigatorFindsTheCatalog, NothingRunsNothingIsFound) {
    EXPECT_FALSE(Found());
    EXPECT_TRUE(services->DialogTexts().empty());
    ArcCatalogNavigator::Create()->JumpToError(1, "a.qj");
    EXPECT_TRUE(services->DialogTexts().empty());
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(NavigatorFindsTheCatalog, AMapWithoutTheCommandIsReported) {
    CurrentRunningApplications().Add(MxApplication::Create());
    EXPECT_FALSE(Found());
    ASSERT_EQ(services->DialogTexts().size(), 1u);
    EXPECT_NE(services->DialogTexts()[0].find("\tGetGxApplication ArcCatalogNavigator \r\n\r\nError Number \r\n\t91"),
              Text::npos);
}

TEST_F(NavigatorFindsTheCatalog, IsCreatableByItsProgrammaticId) {
    EXPECT_TRUE(query<ArcCatalogNavigator>(CreateObject("Tesl.ArcCatalogNavigator")));
    // The identifier is found in lower case too, as COM does not distinguish case in programmatic
    // identifiers.
    const ClassEntry* entry = ClassRegistry::Instance().FindByProgId("tesl.arccatalognavigator");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->clsid, Guid::Parse(guids::CLSID_ArcCatalogNavigator));
}

}  // namespace
}  // namespace tesl
