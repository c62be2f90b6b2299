/*
 * Exercises the shared list of running applications, the AppROT table that reads it, and the
 * command on a map application that starts a catalog. A test adds applications to
 * CurrentRunningApplications, or executes the command found on a map's command bars, and then
 * looks at the list through AppROT. Starting takes simulated time, so a launched catalog shows up
 * once CurrentMessageLoop has waited long enough. The list and the loop are shared state reached
 * through free functions, which is why the fixture resets both.
 */
#include <tessaline/platform/catalog/AppROT.h>

#include <gtest/gtest.h>

#include <tessaline/platform/catalog/GxApplication.h>
#include <tessaline/platform/catalog/IGxApplication.h>
#include <tessaline/platform/catalog/MxApplication.h>
#include <tessaline/platform/catalog/RunningApplications.h>
#include <tessaline/platform/system/MessageLoop.h>
#include <tessaline/platform/system/UID.h>

#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

class RunningApplicationsTest : public ::testing::Test {
protected:
    // Resets here as well as in TearDown, so a test finds an empty list and a clock at 0 even when
    // code outside this fixture used them before.
    void SetUp() override {
        ResetRunningApplications();
        ResetMessageLoop();
    }
    void TearDown() override {
        ResetRunningApplications();
        ResetMessageLoop();
    }

    // Gives null when no item has this id and subtype, so a test that executes the result directly
    // relies on a map created with a launcher.
    static Ref<ICommandItem> LaunchCommand(const Ref<IApplication>& application, Long subType) {
        return application->Document()->CommandBars()->Find(UID::Create(kLaunchCatalogCommand, subType), false, false);
    }
};

TEST_F(RunningApplicationsTest, TheTableIsReadLiveInTheOrderTheApplicationsStarted) {
    // Created while the list is empty and then kept, so the later counts show that it holds no
    // snapshot.
    const Ref<AppROT> table = AppROT::Create();
    EXPECT_EQ(table->Count(), 0);
    const Ref<MxApplication> map = MxApplication::Create();
    const Ref<GxApplication> catalog = GxApplication::Create();
    CurrentRunningApplications().Add(map);
    CurrentRunningApplications().Add(catalog);
    CurrentRunningApplications().Add(map);  // already running

    ASSERT_EQ(table->Count(), 2);
    EXPECT_TRUE(query<IMxApplication>(table->Item(0)));
    EXPECT_FALSE(query<IGxApplication>(table->Item(0)));
    EXPECT_TRUE(query<IGxApplication>(table->Item(1)).Is(catalog));
    for (const Long index : {-1, 2}) EXPECT_EQ(ErrorNumberOf([&] { table->Item(index); }), 9) << index;

    CurrentRunningApplications().Remove(map);
    // Removing the first entry closes the gap: the catalog moves from position 1 to 0.
    EXPECT_TRUE(table->Item(0).Is(catalog));
    EXPECT_EQ(ErrorNumberOf([&] { CurrentRunningApplications().Add(nullptr); }), 91);
}

TEST_F(RunningApplicationsTest, AMapWithoutTheCommandCannotStartTheCatalog) {
    EXPECT_FALSE(LaunchCommand(MxApplication::Create(), kLaunchCatalogSubType));
}

TEST_F(RunningApplicationsTest, TheStartedCatalogAppearsOnceItsTimeHasPassed) {
    const Ref<GxApplication> started = GxApplication::Create();
    const Ref<MxApplication> map = MxApplication::Create({[&] { return Ref<IApplication>(started); }, 3000});
    CurrentRunningApplications().Add(map);
    EXPECT_FALSE(LaunchCommand(map, 0));  // the subtype tells the command's items apart
    const Ref<ICommandItem> command = LaunchCommand(map, kLaunchCatalogSubType);
    ASSERT_TRUE(command);

    command->Execute();
    EXPECT_EQ(map->LaunchCount(), 1);
    CurrentMessageLoop().DoEvents();
    CurrentMessageLoop().Wait(2999);
    EXPECT_EQ(AppROT::Create()->Count(), 1);
    CurrentMessageLoop().Wait(1);
    ASSERT_EQ(AppROT::Create()->Count(), 2);
    EXPECT_TRUE(AppROT::Create()->Item(1).Is(started));
    EXPECT_EQ(CurrentMessageLoop().Now(), 3000);
}

// The way a caller waits for the catalog: scan, then wait a little, until a bound.
TEST_F(RunningApplicationsTest, ABoundedWaitSeesTheCatalogOnlyWhenItStartsInTime) {
    struct Case {
        Long startTime;
        bool seen;
    };
    // The scans run at 0, 500 and so on up to 10000. A start at 10000 is caught by the last scan,
    // one at 10001 comes too late.
    for (const Case c : {Case{0, true}, Case{9500, true}, Case{10000, true}, Case{10001, false}}) {
        ResetRunningApplications();
        ResetMessageLoop();
        const Ref<MxApplication> map = MxApplication::Create({[] { return GxApplication::Create(); }, c.startTime});
        LaunchCommand(map, kLaunchCatalogSubType)->Execute();

        bool seen = false;
        for (std::int64_t waited = 0;; waited += 500) {
            seen = AppROT::Create()->Count() > 0;
            // The bound is tested after the scan, so 20 waits come with 21 scans and the clock
            // stops at 10000.
            if (seen || waited >= 10000) break;
            CurrentMessageLoop().Wait(500);
        }
        EXPECT_EQ(seen, c.seen) << c.startTime;
        EXPECT_LE(CurrentMessageLoop().Now(), 10000) << c.startTime;
    }
}

TEST_F(RunningApplicationsTest, TheCommandDoesNotKeepItsMapApplication) {
    Ref<MxApplication> map = MxApplication::Create({[] { return GxApplication::Create(); }, 0});
    const std::weak_ptr<MxApplication> weak = map.weak();
    const Ref<ICommandItem> command = LaunchCommand(map, kLaunchCatalogSubType);
    // The command is still held here, so the expiry shows that it refers to its map weakly.
    map.reset();
    EXPECT_TRUE(weak.expired());
    command->Execute();  // its application is gone: nothing starts
    CurrentMessageLoop().DoEvents();
    EXPECT_EQ(AppROT::Create()->Count(), 0);
}

}  // namespace
}  // namespace tesl
