#pragma once
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <tessaline/platform/automation/Types.h>
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {

// What the host prints for a command line it does not take.
inline constexpr const char* kHostUsage =
    "usage: tessaline-host read FILE...\n"
    "       tessaline-host show FOLDER [--class NAME] [--oid N] [--envelope XMIN,YMIN,XMAX,YMAX]\n"
    "       tessaline-host metadata FOLDER NAME [--save]\n"
    "       tessaline-host view FILE [--line N] [--find TEXT [--match-case] [--whole-word] [--replace TEXT] [--all]]"
    " [--save]\n"
    "       tessaline-host copy FOLDER NAME TARGETFOLDER [COPYNAME]\n"
    "       tessaline-host rename FOLDER NAME NEWNAME\n"
    "       tessaline-host delete FOLDER NAME\n";

struct HostRun {
    Text output;
    int status;
};

// The host program run with the arguments in a folder, its standard output and error
// together; the registry names a value-domain table that knows the fixtures' codes.
class HostProgram : public ::testing::Test {
protected:
    void SetUp() override {
        tables.Write("DOMAINS.csv", "DOMAIN,KEY,VALUE\r\nCODE,TB,Top of bank\r\nCODE,CL,Channel center line\r\n");
        tables.Write("registry", "[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Paths]\r\nDomainFilePath=REG_SZ:" +
                                     tables.Path("DOMAINS.csv") + "\r\n");
    }

    HostRun Host(const Text& arguments, const Text& folder = TESSALINE_TEST_DATA "/host/read") const {
        return RunHost(arguments + " 2>&1", folder);
    }

    // The same with its standard output alone, standard error left out.
    HostRun HostStandardOutput(const Text& arguments) const {
        return RunHost(arguments + " 2>/dev/null", TESSALINE_TEST_DATA "/host/read");
    }

    ScratchFolder tables;

private:
    HostRun RunHost(const Text& argumentsAndRedirection, const Text& folder) const {
        const Text command = "cd '" + folder + "' && TESSALINE_REGISTRY='" + tables.Path("registry") + "' '" +
                             TESSALINE_HOST_PROGRAM "' " + argumentsAndRedirection;
        HostRun run{{}, -1};
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
};

// The host program over the data source, with the example folder's value domains and
// coordinate systems.
class DataSourceProgram : public HostProgram {
protected:
    void SetUp() override {
        const Text examples = TESSALINE_TEST_DATA "/../../examples";
        tables.Write("registry", "[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Paths]\r\nDomainFilePath=REG_SZ:" +
                                     examples + "/DOMAINS.csv\r\nCoordSysFilePath=REG_SZ:" + examples +
                                     "/COORDSYS.csv\r\nPrjPath=REG_SZ:" + examples + "/coordsys\r\n");
    }

    // The show fixture folder: a survey of cross sections and a profile, and a text file.
    static constexpr const char* kShowFolder = TESSALINE_TEST_DATA "/host/show";
};

}  // namespace tesl
