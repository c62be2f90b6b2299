#include <tessaline/platform/system/LibraryFolder.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include <tessaline/platform/automation/RuntimeErrors.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

TEST(FolderOfLoadedObject, IsTheLibrarysFolderWhateverTheWorkingFolder) {
    // The text the pointer names lives in the image that holds the platform's code: this test
    // program, which links the platform's objects.
    const void* insidePlatform = kRuntimeErrorSource;
    const Text folder = FolderOfLoadedObject(insidePlatform);
    EXPECT_TRUE(std::filesystem::path(folder).is_absolute());
    EXPECT_EQ(folder, std::filesystem::canonical("/proc/self/exe").parent_path().string());

    const auto working = std::filesystem::current_path();
    ScratchFolder elsewhere;
    std::filesystem::current_path(elsewhere.Path());
    EXPECT_EQ(FolderOfLoadedObject(insidePlatform), folder);
    std::filesystem::current_path(working);
}

TEST(FolderOfLoadedObject, RaisesForAnAddressNoLoadedObjectHolds) {
    const auto heap = std::make_unique<int>(0);
    EXPECT_EQ(ErrorNumberOf([&] { FolderOfLoadedObject(heap.get()); }), InvalidProcedureCall);
}

}  // namespace
}  // namespace tesl
