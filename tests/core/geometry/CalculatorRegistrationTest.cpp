#include <gtest/gtest.h>

#include "core/geometry/CalculatorGuids.h"
#include "core/geometry/CardinalSpline.h"
#include "core/geometry/KochanekSpline.h"
#include "core/geometry/StationCalculator.h"
#include "platform/automation/ClassRegistry.h"

namespace tesl {
namespace {

TEST(CalculatorRegistrationTest, CalculatorsAreCreatableByProgrammaticId) {
    EXPECT_TRUE(query<IStationCalculator>(CreateObject("Tesl.StationCalculator")));
    EXPECT_TRUE(query<IKochanekSpline>(CreateObject("tesl.kochanekspline")));
    EXPECT_TRUE(query<ICardinalSpline>(CreateObject("TESL.CARDINALSPLINE")));

    const ClassEntry* entry = ClassRegistry::Instance().FindByClsid(Guid::Parse(guids::CLSID_StationCalculator));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->progId, "Tesl.StationCalculator");
}

}  // namespace
}  // namespace tesl
