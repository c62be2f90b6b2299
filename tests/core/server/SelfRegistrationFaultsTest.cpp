// Registration and unregistration with each single step of their registry write failing in
// turn: the registry's folder holds the old file or the new one, whole, and nothing beside
// it, and the failure is raised to the caller.
#include <tessaline/core/server/SelfRegistration.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <tessaline/core/server/TeslServer.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/system/Registry.h>

#include "tests/core/errors/RecordingFixture.h"
#include "tests/platform/system/FolderSnapshot.h"
#include "tests/platform/system/ScopedRegistry.h"

namespace tesl {
namespace {

constexpr const char* kUsersOwn =
    "; the user's own\r\n[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Paths]\r\nPrjPath=REG_SZ:/opt/coordsys\r\n";

using Server = int32_t (*)(tesl_error*);

class SelfRegistrationFaults : public RecordingFixture {
protected:
    Text Folder() const { return std::filesystem::path(RegistryFilePath()).parent_path().string(); }

    // The folder the call leaves when no step fails, the registry file holding `start`.
    FolderSnapshot Done(const Text& start, Server call) {
        registry.Rewrite(start);
        FreshServices();
        EXPECT_EQ(call(nullptr), 0);
        return SnapshotOf(Folder());
    }

    ScopedRegistry registry{kUsersOwn};
};

TEST_F(SelfRegistrationFaults, AnySingleFailedStepLeavesTheRegistryWhollyOldOrNewAndRaises) {
    const Text registered = Done(kUsersOwn, tesl_register_server).at("registry");
    const struct {
        const char* name;
        Text start;
        Server call;
    } operations[] = {
        {"registration", kUsersOwn, tesl_register_server},
        {"unregistration", registered, tesl_unregister_server},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        const FolderSnapshot done = Done(operation.start, operation.call);
        for (Long step = 1;; ++step) {
            SCOPED_TRACE("failing step " + std::to_string(step));
            FreshServices();
            registry.Rewrite(operation.start);
            const FolderSnapshot before = SnapshotOf(Folder());
            ASSERT_NE(before, done);
            services->Steps().FailStep(step, EIO);
            tesl_error error{};
            const int32_t result = operation.call(&error);
            tesl_error_clear(&error);
            if (services->Steps().Taken() < step) {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(SnapshotOf(Folder()), done);
                break;
            }
            EXPECT_EQ(result, PathFileAccessError);
            EXPECT_EQ(SnapshotOf(Folder()), before);
        }
    }
}

}  // namespace
}  // namespace tesl
