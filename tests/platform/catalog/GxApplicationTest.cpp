/*
 * Drives an application with two fake views and checks how the current view is chosen, refused and
 * dropped at shutdown. Choose passes a class identifier to the application, which looks up the
 * view, asks it whether it applies to the selected location and then switches. The shared log
 * records activations and deactivations in order, so a test can also prove that nothing happened.
 */
#include <tessaline/platform/catalog/GxApplication.h>

#include <gtest/gtest.h>

#include <tessaline/platform/catalog/GxObject.h>
#include <tessaline/platform/catalog/RunningApplications.h>

#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/platform/catalog/FakeView.h"

namespace tesl {
namespace {

class GxApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        application->AddView(contents);
        application->AddView(text);
    }
    // The current view holds the application: closing the catalog breaks the cycle.
    void TearDown() override {
        application->Shutdown();
        // The list of running applications outlives a single test, so it is cleared here to keep
        // one test from affecting the next.
        ResetRunningApplications();
    }

    void Choose(const Text& classId) { application->put_ViewClassID(UID::Create(classId)); }

    // Declared before the views because they keep a reference to it: members are destroyed in
    // reverse order, so the log outlasts these two handles.
    std::vector<std::string> log;
    Ref<GxApplication> application = GxApplication::Create();
    Ref<FakeView> contents = MakeRef<FakeView>("Contents", "Test.ContentsView", log);
    Ref<FakeView> text = MakeRef<FakeView>("Text", "Tesl.SvyViewSourceTab", log);
};

TEST_F(GxApplicationTest, NoViewIsCurrentUntilOneIsChosen) {
    EXPECT_FALSE(application->View());
    EXPECT_FALSE(application->ViewClassID());
    // The selection object exists from the start, but it has no location until one is set.
    EXPECT_FALSE(application->Selection()->Location());
    EXPECT_TRUE(application->Catalog().Is(application->Objects()));
    EXPECT_TRUE(log.empty());
}

TEST_F(GxApplicationTest, ChoosingAViewDeactivatesTheCurrentOneFirst) {
    Choose("Test.ContentsView");
    Choose("tesl.svyviewsourcetab");  // class identifiers ignore case
    EXPECT_EQ(log, (std::vector<std::string>{"Activate Contents", "Deactivate Contents", "Activate Text"}));
    EXPECT_TRUE(application->View().Is(text));
    // The identifier comes back in the view's own spelling, not in the lower case used to choose
    // it.
    EXPECT_EQ(application->ViewClassID()->Value(), "Tesl.SvyViewSourceTab");

    // The view is activated with its application and the application's catalog.
    EXPECT_TRUE(text->activatedWith.Is(application));
    EXPECT_TRUE(text->activatedIn.Is(application->Objects()));
}

TEST_F(GxApplicationTest, ChoosingTheCurrentViewAgainChangesNothing) {
    Choose("Tesl.SvyViewSourceTab");
    Choose("Tesl.SvyViewSourceTab");
    // A single entry: the second choice neither deactivates nor activates the view again.
    EXPECT_EQ(log, (std::vector<std::string>{"Activate Text"}));
}

TEST_F(GxApplicationTest, AViewThatDoesNotApplyToTheLocationIsNotChosen) {
    const Ref<GxObject> folder = GxObject::Create("/data");
    // The location is set first because it is what the view is asked about.
    application->Selection()->SetLocation(folder, nullptr);
    Choose("Test.ContentsView");
    text->applies = false;
    Choose("Tesl.SvyViewSourceTab");
    EXPECT_TRUE(text->asked.Is(folder));
    EXPECT_TRUE(application->View().Is(contents));
    // The view is asked before the switch begins, so a refusal leaves Contents active with no
    // Deactivate in the log. No error is raised either, unlike for an unknown identifier.
    EXPECT_EQ(log, (std::vector<std::string>{"Activate Contents"}));
}

TEST_F(GxApplicationTest, AnIdentifierOfNoViewIsRefused) {
    Choose("Test.ContentsView");
    EXPECT_EQ(ErrorNumberOf([&] { Choose("Test.Missing"); }), 5);
    // The class identifier is a known one, but subtype 1 matches no view.
    EXPECT_EQ(ErrorNumberOf([&] { application->put_ViewClassID(UID::Create("Test.ContentsView", 1)); }), 5);
    EXPECT_EQ(ErrorNumberOf([&] { application->put_ViewClassID(nullptr); }), 5);
    EXPECT_TRUE(application->View().Is(contents));
    // Just the activation from the first line of the test: the three refused calls did not touch
    // the current view.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(GxApplicationTest, ShutdownDeactivatesTheViewAndLeavesTheRunningApplications) {
    CurrentRunningApplications().Add(application);
    Choose("Tesl.SvyViewSourceTab");
    // TearDown calls Shutdown again after this, so a second call has to be harmless.
    application->Shutdown();
    EXPECT_EQ(log, (std::vector<std::string>{"Activate Text", "Deactivate Text"}));
    EXPECT_FALSE(application->View());
    // Shutdown also takes the application off the running list, to which the test added it by
    // hand.
    EXPECT_EQ(CurrentRunningApplications().Count(), 0);
    EXPECT_EQ(ErrorNumberOf([&] { Choose("Tesl.SvyViewSourceTab"); }), 5);  // its views are gone
}

TEST_F(GxApplicationTest, TheApplicationHasADocumentAndAStatusBar) {
    const Ref<IApplication> asApplication = query<IApplication>(Ref<IGxApplication>(application));
    ASSERT_TRUE(asApplication);
    // Written through one interface and read through the other, so both must reach the same status
    // bar.
    asApplication->StatusBar()->put_Message(0, "Line number: 5");
    EXPECT_EQ(application->StatusBar()->Message(0), "Line number: 5");
    // A new application has a document with command bars but no command, and a failed lookup gives
    // no object.
    EXPECT_FALSE(asApplication->Document()->CommandBars()->Find(UID::Create("{00000000-0000-0000-0000-000000000000}"),
                                                                false, false));
}

}  // namespace
}  // namespace tesl
