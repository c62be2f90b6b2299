#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include "tests/host/HostFixture.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

struct HostRun {
    Text output;
    int status;
};

// The host program run in the fixture folder with the arguments, its standard output and
// error together; the registry names a value-domain table that knows the fixtures' codes.
class HostProgram : public ::testing::Test {
protected:
    void SetUp() override {
        tables.Write("DOMAINS.csv", "DOMAIN,KEY,VALUE\r\nCODE,TB,Top of bank\r\nCODE,CL,Channel center line\r\n");
        tables.Write("registry", "[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Paths]\r\nDomainFilePath=REG_SZ:" +
                                     tables.Path("DOMAINS.csv") + "\r\n");
    }

    HostRun Host(const Text& arguments) const {
        const Text command = "cd '" TESSALINE_TEST_DATA "/host/read' && TESSALINE_REGISTRY='" + tables.Path("registry") +
                             "' '" TESSALINE_HOST_PROGRAM "' " + arguments + " 2>&1";
        HostRun run{{}, -1};
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    ScratchFolder tables;
};

// A survey, a traverse and a baseline file, then a missing file and a name no reader takes.
TEST_F(HostProgram, ReadsEveryFileAndFailsAtTheEndWhenOneCouldNotBeOpened) {
    const HostRun run = Host("read line7.qj control.83 canal.bl missing.qj notes.txt");
    EXPECT_EQ(Lines(run.output), ExpectedLines("read-command.txt"));
    EXPECT_EQ(run.status, 1);
}

TEST_F(HostProgram, SucceedsWhenEveryFileOpened) {
    const HostRun run = Host("read control.83");
    EXPECT_EQ(Lines(run.output).front(), "File: control.83");
    EXPECT_EQ(run.status, 0);
}

TEST_F(HostProgram, AnyOtherCommandLinePrintsTheUsage) {
    for (const char* arguments : {"", "read", "list line7.qj", "READ line7.qj"}) {
        SCOPED_TRACE(arguments);
        const HostRun run = Host(arguments);
        EXPECT_EQ(run.output, "usage: tessaline-host read FILE...\n");
        EXPECT_EQ(run.status, 2);
    }
}

}  // namespace
}  // namespace tesl
