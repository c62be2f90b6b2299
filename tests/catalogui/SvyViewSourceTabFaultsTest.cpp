#include <tessaline/catalogui/SvyViewSourceTab.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/catalogui/CatalogFixture.h"
#include "tests/platform/system/FolderSnapshot.h"

namespace tesl {
namespace {

using ViewSourceTabFaults = CatalogFixture;

// Whichever single step of the save fails, the survey file is wholly the old one, nothing
// else is left in its folder, and the user is told; once no step fails it is wholly new.
TEST_F(ViewSourceTabFaults, ASaveWithAFailedStepLeavesTheOldFileWholeAndSaysSo) {
    Open(AddFile("a.qj", "A\r\n"));
    Form().cmdStartEditing().Click();
    Box().put_SelStart(3);
    Box().Type("B");
    for (Long step = 1;; ++step) {
        SCOPED_TRACE("failing step " + std::to_string(step));
        const std::size_t prompts = services->MessageBoxes().size();
        services->Steps().FailStep(step, EIO);
        const Boolean saved = tab->SaveEdits();
        if (services->Steps().Taken() < step) {
            EXPECT_TRUE(saved);
            EXPECT_EQ(SnapshotOf(scratch.Path()), (FolderSnapshot{{"a.qj", "A\r\nB\r\n"}}));
            EXPECT_EQ(services->MessageBoxes().size(), prompts);
            break;
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(SnapshotOf(scratch.Path()), (FolderSnapshot{{"a.qj", "A\r\n"}}));
        ASSERT_EQ(services->MessageBoxes().size(), prompts + 1);
        EXPECT_EQ(services->MessageBoxes().back().prompt, "Save was unsuccessful.  Your changes will be discarded.");
    }
}

}  // namespace
}  // namespace tesl
