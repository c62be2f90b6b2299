/*
 * Tests which cross-sections the iterator keeps and that it owns its list. The filter looks at how
 * many points a section can show, not at the length of its range line. Each fill replaces the one
 * before, and an index past the kept sections raises an error instead of showing a dialog.
 */
#include <tessaline/readers/entities/QJCrossSectionIterator.h>

#include <gtest/gtest.h>

#include <vector>

#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/ReaderMonitor.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/readers/entities/QJCrossSection.h>
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

class QJCrossSectionIteratorTest : public ::testing::Test {
protected:
    // Builds a range line from (0, 0) to (stopX, 0), so a stopX of 0 gives a line without length.
    // The points lie at x = 5, 4, 3 and so on, each with y = 2.
    Ref<QJCrossSection> Section(const Text& name, Double stopX, int pointCount) {
        auto section = QJCrossSection::Create();
        // The monitor has to be set before Initialize, which reports a line without length through
        // it.
        section->put_monitor(monitor.weak());
        section->Initialize(0, 0, stopX, 0, UndefinedDate, 0, name);
        for (int i = 0; i < pointCount; ++i) {
            auto point = QJSurveyPoint::Create();
            point->Initialize("1", 5.0 - i, 2, 10, 0, "", "", 0, 0);
            section->AddPoint(point);
        }
        return section;
    }

    // Sections get only a weak reference, so this member keeps the monitor alive for the whole
    // test.
    Ref<ReaderMonitor> monitor = ReaderMonitor::Create("reach.qj", GenericSurveyErrorQueue::Create());
};

// A section with fewer than two points has nothing to show; one whose range line has no
// length still shows its points.
TEST_F(QJCrossSectionIteratorTest, LeavesOutSectionsWithNothingToShow) {
    // Entries 0, 2 and 4 have at least two points and are kept. The last one is left out for its
    // single point, not for its line.
    const std::vector<Ref<ICrossSection>> sections{
        Section("two points", 10, 2), Section("one point", 10, 1), Section("no length", 0, 3),
        Section("no points", 10, 0),  Section("three points", 10, 3), Section("no length, one point", 0, 1),
    };
    auto it = QJCrossSectionIterator::Create();
    it->InitCrossSections(sections);

    ASSERT_EQ(it->Size(), 3);
    EXPECT_TRUE(it->GetNext().Is(sections[0]));
    EXPECT_TRUE(it->GetNext().Is(sections[2]));
    EXPECT_TRUE(it->GetNext().Is(sections[4]));
    EXPECT_TRUE(it->GetNext().IsNothing());
    EXPECT_TRUE(it->GetItem(2).Is(sections[4]));
    // Three sections remain, so 2 is the last valid index. Indices count the kept sections, not
    // the six passed in.
    EXPECT_EQ(ErrorNumberOf([&] { it->GetItem(3); }), SubscriptOutOfRange);
}

TEST_F(QJCrossSectionIteratorTest, KeepsItsOwnListAndAFillReplacesIt) {
    std::vector<Ref<ICrossSection>> sections{Section("a", 10, 2)};
    auto it = QJCrossSectionIterator::Create();
    it->InitCrossSections(sections);
    sections.push_back(Section("b", 10, 2));
    EXPECT_EQ(it->Size(), 1);

    // The second fill passes only section b; a fill that appended would give a size of 2.
    it->InitCrossSections({sections[1]});
    ASSERT_EQ(it->Size(), 1);
    EXPECT_TRUE(it->GetItem(0).Is(sections[1]));
    EXPECT_EQ(QJCrossSectionIterator::Create()->Size(), 0);
}

}  // namespace
}  // namespace tesl
