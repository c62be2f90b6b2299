/*
 * Checks that very long input is cut in the messages but kept whole in the survey. Each test
 * passes its lines to Read, which writes them to a scratch file and opens it, and then compares
 * the findings or the shots.
 */
#include <gtest/gtest.h>

#include <tessaline/core/model/IMiscShotPointIterator.h>
#include "tests/platform/system/ScratchFolder.h"
#include "tests/readers/qj/QJFiles.h"

namespace tesl {
namespace {

// A name far longer than a message quotes, and how the messages quote it.
const Text kLongName = Text(300, 'N');
// The limit applies to the name alone, not to the words of the message around it.
const Text kQuotedName = Text(200, 'N') + "...";

class QJLongContent : public QJSurveyFixture {
protected:
    Ref<QJSurvey> Read(const Text& content) { return Open(folder.Write("long.qj", content)); }

    ScratchFolder folder;
};

// The line has three values where four are needed, so it is refused for their number. The quote
// holds the 9 bytes before the run of x and 1991 of the run.
TEST_F(QJLongContent, AHugeLineIsQuotedUpTo2000Bytes) {
    const Text line = "17 500.5 " + Text(10'000'000, 'x');
    const std::vector<Finding> expected = {
        {3, 1, "Coordinate has less than the minimum # of attributes :" + line.substr(0, 2000) + "..."},
    };
    EXPECT_EQ(DrainFindings(Read("#H02 5/3/2005\r\n#M01 FENCE\r\n" + line + "\r\n")->Errors()), expected);
}

TEST_F(QJLongContent, ALongNameIsQuotedUpTo200BytesInEveryDuplicate) {
    const Text records = "#V01 " + kLongName + "\r\n#V02 1.5\r\n#V02 1.6\r\n"
                         "#G02 " + kLongName + "\r\n#G05 1.1\r\n#G05 1.2\r\n#G03 4.2\r\n#G03 4.3\r\n#G04 0930\r\n";
    const std::vector<Finding> expected = {
        {3, 0, "Duplicate #V02 record ignored for " + kQuotedName},
        {6, 0, "Duplicate LMSL (#G05) record ignored for " + kQuotedName},
        {8, 0,
         "Duplicate water surface elevation (#G03) record ignored for " + kQuotedName +
             ". (Make sure a separate #G02 record exists for each gage reading) This value will be ignored :4.3"},
    };
    EXPECT_EQ(DrainFindings(Read(records)->Errors()), expected);
}

TEST_F(QJLongContent, EveryShotOfARunTakesTheWholeDescription) {
    const Text description = Text(5000, 'D');
    const auto shots = Items(
        Read("#M01 " + description + "\r\n1,10,20,3\r\n2,11,21,3\r\n#M02 B\r\n3,12,22,3\r\n")->MiscShotPoints());
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0]->Description(), description);
    EXPECT_EQ(shots[1]->Description(), description);
    EXPECT_EQ(shots[2]->Description(), "B");
}

}  // namespace
}  // namespace tesl
