// Every change to the registry file with each single step of its write failing in turn: the
// registry's folder holds the old file (or none) or the new one, whole, and nothing beside
// it, and the change answers a failure.
#include <tessaline/platform/system/Registry.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <tessaline/platform/system/RecordingServices.h>
#include "tests/platform/system/FolderSnapshot.h"
#include "tests/platform/system/ScopedRegistry.h"

namespace tesl {
namespace {

constexpr const char* kKey = "Software\\KORVA\\Tessaline\\Test";
constexpr const char* kOld = "; kept as written\r\n[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Test]\r\nOld=REG_SZ:x\r\n";

// A change over a registry file holding `start` (no file at all when not given).
struct Change {
    const char* name;
    std::optional<Text> start;
    std::function<Long()> run;
};

class RegistryWriterFaults : public ::testing::Test {
protected:
    void SetUp() override { InstallServices(services); }
    void TearDown() override { InstallServices(nullptr); }

    // The registry's folder with the file holding `start`, or without it.
    FolderSnapshot Start(const std::optional<Text>& start) {
        if (start) {
            registry.Rewrite(*start);
        } else {
            std::filesystem::remove(path);
        }
        return SnapshotOf(folder);
    }

    std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
    ScopedRegistry registry{kOld};
    Text path = RegistryFilePath();
    Text folder = std::filesystem::path(path).parent_path().string();
};

TEST_F(RegistryWriterFaults, AnySingleFailedStepLeavesTheFileWhollyOldOrNewAndAnswersAFailure) {
    const Change changes[] = {
        {"create a key", kOld, [] { return CreateRegistryKey(HKEY_LOCAL_MACHINE, "Software\\New"); }},
        {"create the file", std::nullopt, [] { return CreateRegistryKey(HKEY_LOCAL_MACHINE, kKey); }},
        {"set a value", kOld,
         [] { return SetRegistryValue(HKEY_LOCAL_MACHINE, kKey, "Old", {REG_DWORD, Long{7}}); }},
        {"delete a key", kOld, [] { return DeleteRegistryKey(HKEY_LOCAL_MACHINE, kKey); }},
        {"commit a batch", kOld,
         [] {
             RegistryBatch batch;
             CreateRegistryKey(HKEY_LOCAL_MACHINE, "Software\\New");
             SetRegistryValue(HKEY_LOCAL_MACHINE, "Software\\New", "V", {REG_SZ, Text("y")});
             DeleteRegistryKey(HKEY_LOCAL_MACHINE, kKey);
             return batch.Commit();
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Start(change.start);
        services->Steps().FailStep(0, 0);
        ASSERT_EQ(change.run(), 0);
        const FolderSnapshot done = SnapshotOf(folder);
        for (Long step = 1;; ++step) {
            SCOPED_TRACE("failing step " + std::to_string(step));
            const FolderSnapshot before = Start(change.start);
            ASSERT_NE(before, done);
            services->Steps().FailStep(step, EIO);
            const Long result = change.run();
            if (services->Steps().Taken() < step) {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(SnapshotOf(folder), done);
                break;
            }
            EXPECT_EQ(result, kRegistryWriteFailed);
            EXPECT_EQ(SnapshotOf(folder), before);
        }
    }
}

}  // namespace
}  // namespace tesl
