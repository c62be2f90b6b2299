#pragma once

#include <filesystem>
#include <ostream>
#include <system_error>
#include <vector>

#include "tests/core/reference/ReferenceFixture.h"
#include "tests/readers/Findings.h"

namespace tesl {

// A fixture file of the given folder of the test data.
inline Text DataFile(const Text& folder, const Text& name) {
    return Text(TESSALINE_TEST_DATA) + "/" + folder + "/" + name;
}

// A sample of the examples folder.
inline Text ExampleFile(const Text& name) { return Text(TESSALINE_TEST_DATA) + "/../../examples/" + name; }

// What a data line that ends before its coordinates is told, given the points it held ("2
// points").
inline Text NotReadBeforeCoordinates(const Text& points) {
    return "Data line ends before column 81, where its coordinates start: " + points + " not read.";
}

// How many of this process's open files are the given file.
inline int OpenHandlesTo(const Text& path) {
    std::error_code ignored;
    const auto target = std::filesystem::canonical(path, ignored);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
        if (std::filesystem::read_symlink(entry.path(), ignored) == target) ++count;
    }
    return count;
}

// A new thread whose value domain CODE describes GR and CL, so the readers' codes that the
// folder's CODES.DAT lacks are looked up there.
class SurveyFileTest : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        tables.Write("DOMAINS.csv", "DOMAIN,KEY,VALUE\r\nCODE,GR,Ground shot\r\nCODE,CL,Centerline\r\n");
    }
};

}  // namespace tesl
