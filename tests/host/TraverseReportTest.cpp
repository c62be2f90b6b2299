/*
 * Opens traverse files from the test data with the real reader and checks what the host prints of
 * them. Opening happens inside the callback given to Report, so errors found then belong to the
 * report. The test of a missing file makes its own printer instead, since it has to catch the
 * error and pass it on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <tessaline/platform/automation/ComError.h>
#include <tessaline/readers/traverse/ZKVTraverse.h>
#include "tests/host/HostFixture.h"

namespace tesl {
namespace {

Text TraverseFile(const char* name) { return Text(TESSALINE_TEST_DATA) + "/traverse/" + name; }

Ref<IObject> OpenTraverse(const Text& path) {
    auto traverse = ZKVTraverse::Create();
    traverse->OpenTraverse(path);
    return traverse;
}

using TraverseReport = HostTest;

TEST_F(TraverseReport, PrintsTheWholeFile) {
    const Text path = TraverseFile("levee-control.83");
    EXPECT_EQ(Lines(Report(path, [&] { return OpenTraverse(path); })), ExpectedLines("levee-control.83.txt"));
}

// The opening finds the bad id and scale factor; reading the points' stations while printing
// finds the station that cannot be read.
TEST_F(TraverseReport, OpeningErrorsPrecedeThePointsAndGetterErrorsFollowThem) {
    const Text path = TraverseFile("stations.27");
    const std::vector<Text> lines = Lines(Report(path, [&] { return OpenTraverse(path); }));
    // Gives a line's index, or lines.size() when it is absent. A missing "LaterErrors: 1"
    // therefore passes the order checks, and lines.at below throws instead of reading past the
    // end.
    const auto at = [&](const char* line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    const auto errors = at("Errors: 3");
    const auto points = at("TraversePoints: 3");
    const auto later = at("LaterErrors: 1");
    ASSERT_LT(errors, points);
    ASSERT_LT(points, later);
    // The order asserted above makes this a valid range; it holds everything between the two
    // headings, so a fourth error would fail too.
    EXPECT_EQ(std::vector<Text>(lines.begin() + errors + 1, lines.begin() + points),
              (std::vector<Text>{"  30 1 Invalid Numeric Value : 0A2",
                                 "  30 1 : No value specified for angular attribute.",
                                 "  30 1 Invalid Numeric Value :            SF?"}));
    // The station is reported at its own line.
    EXPECT_EQ(lines.at(later + 1), "  31 1 Invalid Numeric Value : PI01250");
    // Following directly, this line shows that the station gave a single later error.
    EXPECT_EQ(lines.at(later + 2), "Reports: 0");
}

TEST_F(TraverseReport, AFileThatCannotBeOpenedPrintsTheFailure) {
    const Text path = TraverseFile("missing.83");
    std::ostringstream out;
    SurveyPrinter printer(out, path, *services);
    try {
        OpenTraverse(path);
        // Reached only if no error was thrown; FAIL leaves the test at once.
        FAIL() << "the missing file opened";
    } catch (const ComError& error) {
        printer.PrintOpenFailed(error);
    }
    // Even after a failed opening the report keeps its file line and ends with the report and log
    // counts.
    EXPECT_EQ(Lines(out.str()), (std::vector<Text>{"File: " + path, "OpenFailed: File not found", "Reports: 0", "Log: 0"}));
}

}  // namespace
}  // namespace tesl
