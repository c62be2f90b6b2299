/*
 * Creates the calculators through the class registry by programmatic id, in differing letter case,
 * and checks that each object answers for its interface.
 */
#include <gtest/gtest.h>

#include <tessaline/core/geometry/CalculatorGuids.h>
#include <tessaline/core/geometry/CardinalSpline.h>
#include <tessaline/core/geometry/KochanekSpline.h>
#include <tessaline/core/geometry/StationCalculator.h>
#include <tessaline/platform/automation/ClassRegistry.h>

namespace tesl {
namespace {

TEST(CalculatorRegistrationTest, CalculatorsAreCreatableByProgrammaticId) {
    EXPECT_TRUE(query<IStationCalculator>(CreateObject("Tesl.StationCalculator")));
    EXPECT_TRUE(query<IKochanekSpline>(CreateObject("tesl.kochanekspline")));
    EXPECT_TRUE(query<ICardinalSpline>(CreateObject("TESL.CARDINALSPLINE")));

    // The lookup by class id gives the programmatic id as registered, capitals included, whatever
    // spelling the calls above used.
    const ClassEntry* entry = ClassRegistry::Instance().FindByClsid(Guid::Parse(guids::CLSID_StationCalculator));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->progId, "Tesl.StationCalculator");
}

}  // namespace
}  // namespace tesl
