/*
 * Uses a small object with two interfaces to check that an empty Ref raises error 91 on use, and
 * that query moves between interfaces of the same object.
 */
#include <tessaline/platform/automation/Ref.h>

#include <gtest/gtest.h>

namespace tesl {
namespace {

struct IShape : virtual IObject {
    virtual int Sides() = 0;
};
struct INamed : virtual IObject {
    virtual Text Name() = 0;
};
// Both interfaces inherit IObject virtually, so a Square has a single IObject part, whichever
// interface it is reached through.
struct Square final : IShape, INamed {
    int Sides() override { return 4; }
    Text Name() override { return "square"; }
};

TEST(Ref, UseOnNoObjectRaisesObjectNotSet) {
    Ref<IShape> none;
    // Caught by hand because the description is checked as well as the number.
    try {
        none->Sides();
        FAIL() << "no error raised";
    } catch (const ComError& e) {
        EXPECT_EQ(e.Number(), 91);
        EXPECT_EQ(e.Description(), "Object variable or With block variable not set");
    }
}

TEST(Ref, QueryFindsOtherInterfacesOnly) {
    Ref<IShape> shape = MakeRef<Square>();
    Ref<INamed> named = query<INamed>(shape);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Name(), "square");
    // Identity holds across interface types: named and shape are different pointers to one Square.
    EXPECT_TRUE(named.Is(shape));
    struct IOther : virtual IObject {};
    EXPECT_FALSE(query<IOther>(shape));
    EXPECT_FALSE(Ref<IShape>().Is(shape));
}

}  // namespace
}  // namespace tesl
