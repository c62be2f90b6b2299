/*
 * Tests that points cloned while an arena scope is active are independent objects that stay valid
 * after the arena is gone, and that scopes nest. A Scope makes its arena the current one and puts
 * the previous one back when it ends.
 */
#include <tessaline/readers/entities/PointArena.h>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <tessaline/readers/entities/QJSurveyPoint.h>

namespace tesl {
namespace {

// The values follow from the id so that each clone can be checked alone: id 8 gives X 8, Y 16 and
// Z 3.0 + 0.5 = 3.5.
Ref<QJSurveyPoint> Original(Long id) {
    auto point = QJSurveyPoint::Create();
    point->Initialize(std::to_string(id), id, 2.0 * id, 3.0, 0.5, "GS", "Ground shot", UndefinedValue, 7.0);
    return point;
}

TEST(PointArena, ClonesMadeInAScopeAreDistinctPointsThatOutliveTheArena) {
    // Enough points for several blocks, each growing.
    constexpr Long kCount = 50'000;
    std::vector<Ref<QJSurveyPoint>> clones;
    {
        // The optional lets the arena be destroyed by hand while the scope that refers to it is
        // still open.
        std::optional<PointArena> arena(std::in_place);
        const PointArena::Scope scope(*arena);
        EXPECT_EQ(PointArena::Current(), &*arena);
        for (Long i = 1; i <= kCount; ++i) {
            const Ref<QJSurveyPoint> original = Original(i);
            clones.push_back(original->Clone());
            ASSERT_NE(clones.back().shared(), original.shared());
        }
        // The arena goes first and the scope ends after it, so ending a scope must not depend on
        // its arena still existing.
        arena.reset();
    }
    EXPECT_EQ(PointArena::Current(), nullptr);
    // Index 7 holds id 8. Changing one clone shows in the loop below that its neighbours keep
    // their own stations.
    clones[7]->put_Station(99.0);
    for (Long i = 1; i <= kCount; ++i) {
        QJSurveyPoint& clone = *clones[static_cast<std::size_t>(i - 1)];
        ASSERT_EQ(clone.Id(), i);
        ASSERT_EQ(clone.X(), i);
        ASSERT_EQ(clone.Y(), 2.0 * i);
        ASSERT_EQ(clone.Z(), 3.5);
        ASSERT_EQ(clone.Code(), "GS");
        ASSERT_EQ(clone.CodeDescription(), "Ground shot");
        ASSERT_EQ(clone.BaselineOffset(), 7.0);
        ASSERT_EQ(clone.Station(), i == 8 ? 99.0 : UndefinedValue);
    }
}

TEST(PointArena, ANestedScopeGivesTheOuterArenaBack) {
    PointArena outer;
    PointArena inner;
    const PointArena::Scope outerScope(outer);
    {
        const PointArena::Scope innerScope(inner);
        EXPECT_EQ(PointArena::Current(), &inner);
    }
    EXPECT_EQ(PointArena::Current(), &outer);
}

}  // namespace
}  // namespace tesl
