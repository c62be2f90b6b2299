#include <tessaline/catalogui/ErrorLogEntries.h>

#include <gtest/gtest.h>

#include "tests/catalogui/ErrorLogFixture.h"

namespace tesl {
namespace {

using ErrorLogListing = ErrorLogFixture;

// A description may hold " : " itself and a file name may hold anything but the separator
// of the key; each entry still gives back its own line and description.
TEST_F(ErrorLogListing, GivesEachEntryItsFileLineAndDescription) {
    log->PullErrors(QueueOf({
        MakeError("/svy/a : b.qj", 12, "Invalid Value : 4 : x"),
        MakeError("/svy/a : b.qj", -1, "Baseline file missing"),
        MakeError("/svy/c.830", 0, ""),
    }));
    struct Expected {
        const char* file;
        Long line;
        const char* description;
    };
    const Expected expected[] = {
        {"/svy/a : b.qj", 12, "Invalid Value : 4 : x"},
        {"/svy/a : b.qj", -1, "Baseline file missing"},
        {"/svy/c.830", 0, ""},
    };
    const std::vector<ErrorLogEntry> entries = ErrorLogEntries();
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].key);
        EXPECT_EQ(entries[i].fileName, expected[i].file);
        EXPECT_EQ(entries[i].line, expected[i].line);
        EXPECT_EQ(entries[i].description, expected[i].description);
    }
}

}  // namespace
}  // namespace tesl
