#pragma once
#include <gtest/gtest.h>

#include <memory>

#include <tessaline/core/state/ThreadState.h>
#include <tessaline/platform/system/RecordingServices.h>

namespace tesl {

// A new thread's state, with a recording fake that the test can read back.
class RecordingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetThreadState();
        FreshServices();
    }
    void TearDown() override { ResetThreadState(); }

    // Installs a new fake, for a table of cases that each start from nothing shown.
    void FreshServices() {
        services = std::make_shared<RecordingServices>();
        InstallServices(services);
    }

    std::shared_ptr<RecordingServices> services;
};

}  // namespace tesl
