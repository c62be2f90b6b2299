/*
 * Tests iterators built on the SurveyIterator template in its two modes, one copying its items and
 * one sharing a list with its owner. The typed suite runs the same contract against both: walking,
 * indexed access and the unfilled state. Separate tests then cover where the modes differ. A live
 * iterator sees later additions and keeps the shared list alive, while a copied one is unaffected
 * by changes to its source.
 */
#include <tessaline/core/model/SurveyIterator.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <tessaline/core/model/ICrewMemberIterator.h>

namespace tesl {
namespace {

class Member final : public ICrewMember {
public:
    explicit Member(Text name) : name_(std::move(name)) {}
    Text Name() override { return name_; }
    Text Assignment() override { return {}; }

private:
    Text name_;
};

using Members = std::vector<Ref<ICrewMember>>;

// The two ways a concrete iterator is built on the template: filled once after creation.
template <Long IndexBase>
class CopiedCrew final
    : public SurveyIterator<ICrewMemberIterator, ICrewMember, IndexBase, IteratorItems::Copied> {
public:
    CopiedCrew() = default;
    explicit CopiedCrew(const Members& items) {
        // The base class depends on IndexBase, so Add is found only through this->.
        for (const auto& item : items) this->Add(item);
    }
};

template <Long IndexBase>
class LiveCrew final : public SurveyIterator<ICrewMemberIterator, ICrewMember, IndexBase, IteratorItems::Live> {
public:
    LiveCrew() = default;
    // Takes shared ownership of the list, so changes made through another pointer to it show up
    // here.
    explicit LiveCrew(std::shared_ptr<Members> items) { this->Share(std::move(items)); }
};

// Copied and Live offer the same two static functions, so the typed tests can create either kind
// of iterator through TypeParam. A further mode would have to provide both.
struct Copied {
    template <Long IndexBase>
    static Ref<ICrewMemberIterator> Make(const Members& items) {
        return MakeRef<CopiedCrew<IndexBase>>(items);
    }
    static Ref<ICrewMemberIterator> MakeUnfilled() { return MakeRef<CopiedCrew<0>>(); }
};

struct Live {
    template <Long IndexBase>
    static Ref<ICrewMemberIterator> Make(const Members& items) {
        // The iterator gets its own vector, but the references in it point to the same members, so
        // the Is() comparisons with items still hold.
        return MakeRef<LiveCrew<IndexBase>>(std::make_shared<Members>(items));
    }
    static Ref<ICrewMemberIterator> MakeUnfilled() { return MakeRef<LiveCrew<0>>(); }
};

// Returns 0 when the call succeeds, so an expected 9 also proves that something was thrown.
// Exceptions other than ComError pass through.
Long ErrorNumber(const std::function<void()>& call) {
    try {
        call();
    } catch (const ComError& e) {
        return e.Number();
    }
    return 0;
}

// The contract holds alike whether an iterator copies its items or walks its owner's list.
template <class Mode>
class SurveyIteratorContract : public ::testing::Test {
protected:
    Members items{MakeRef<Member>("Ann"), MakeRef<Member>("Bo"), MakeRef<Member>("Cy")};
};

using Modes = ::testing::Types<Copied, Live>;
TYPED_TEST_SUITE(SurveyIteratorContract, Modes);

TYPED_TEST(SurveyIteratorContract, WalksFromFirstStaysAtEndUntilInitialize) {
    auto it = TypeParam::template Make<0>(this->items);
    EXPECT_EQ(it->Size(), 3);
    EXPECT_TRUE(it->GetNext().Is(this->items[0]));
    EXPECT_EQ(it->Size(), 3);
    EXPECT_TRUE(it->GetNext().Is(this->items[1]));
    EXPECT_TRUE(it->GetNext().Is(this->items[2]));
    EXPECT_TRUE(it->GetNext().IsNothing());
    // A second read past the end shows that the position stays there and does not wrap to the
    // first item.
    EXPECT_TRUE(it->GetNext().IsNothing());
    EXPECT_EQ(it->Size(), 3);

    it->Initialize();
    EXPECT_TRUE(it->GetNext().Is(this->items[0]));
    EXPECT_TRUE(it->GetNext().Is(this->items[1]));
    it->Initialize();
    EXPECT_TRUE(it->GetNext().Is(this->items[0]));
}

TYPED_TEST(SurveyIteratorContract, GetItemCountsFromBaseAndNeverMovesThePosition) {
    struct Case {
        Long base;
        Long index;
        int expected;  // position in items, or -1 for subscript out of range
    };
    // With base 1, index 3 means position 3 - 1 = 2. INT32_MIN with base 1 guards the range check
    // against overflow: a 32-bit subtraction has no room for the result, so the index must be
    // rejected without relying on it.
    const Case cases[] = {
        {0, 0, 0}, {0, 2, 2}, {0, -1, -1}, {0, 3, -1}, {0, INT32_MIN, -1},
        {1, 1, 0}, {1, 3, 2}, {1, 0, -1},  {1, 4, -1}, {1, INT32_MIN, -1}, {1, INT32_MAX, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.base << ", index " << c.index);
        // The base is a template argument, so a value known only at run time has to choose between
        // two instantiations.
        auto it = c.base == 0 ? TypeParam::template Make<0>(this->items) : TypeParam::template Make<1>(this->items);
        // Moves to position 1 first. The last check of the loop then gets items[1] only if
        // GetItem, successful or failing, left the position alone.
        it->GetNext();
        if (c.expected < 0) {
            EXPECT_EQ(ErrorNumber([&] { it->GetItem(c.index); }), 9);
        } else {
            EXPECT_TRUE(it->GetItem(c.index).Is(this->items[c.expected]));
        }
        EXPECT_TRUE(it->GetNext().Is(this->items[1]));
    }
}

TYPED_TEST(SurveyIteratorContract, NeverFilledIsAValidEmptyIterator) {
    auto it = TypeParam::MakeUnfilled();
    EXPECT_EQ(it->Size(), 0);
    EXPECT_TRUE(it->GetNext().IsNothing());
    it->Initialize();
    EXPECT_TRUE(it->GetNext().IsNothing());
    EXPECT_EQ(ErrorNumber([&] { it->GetItem(0); }), 9);
}

// An owner that hands out live iterators over its own list.
struct Owner {
    std::shared_ptr<Members> list = std::make_shared<Members>();
    Ref<ICrewMemberIterator> Crew() { return MakeRef<LiveCrew<0>>(list); }
};

// Reaching the end is not final for a live iterator. After one item it returns nothing, yet once
// "Bo" is added the next GetNext returns it without a call to Initialize.
TEST(SurveyIteratorLive, SeesWhatTheOwnerAddsLater) {
    Owner owner;
    owner.list->push_back(MakeRef<Member>("Ann"));
    auto it = owner.Crew();
    EXPECT_EQ(it->GetNext()->Name(), "Ann");
    EXPECT_TRUE(it->GetNext().IsNothing());

    owner.list->push_back(MakeRef<Member>("Bo"));
    EXPECT_EQ(it->Size(), 2);
    EXPECT_EQ(it->GetItem(1)->Name(), "Bo");
    EXPECT_EQ(it->GetNext()->Name(), "Bo");
}

TEST(SurveyIteratorLive, KeepsTheListAliveAfterItsOwnerIsGone) {
    Ref<ICrewMemberIterator> it;
    std::weak_ptr<ICrewMember> member;
    {
        Owner owner;
        owner.list->push_back(MakeRef<Member>("Ann"));
        // A weak pointer observes the member without keeping it alive; the list holds the only
        // strong reference.
        member = owner.list->front().weak();
        it = owner.Crew();
    }
    EXPECT_FALSE(member.expired());
    EXPECT_EQ(it->Size(), 1);
    EXPECT_EQ(it->GetNext()->Name(), "Ann");
    // Releasing the iterator drops the last owner of the list, and the member goes with it.
    it.reset();
    EXPECT_TRUE(member.expired());
}

TEST(SurveyIteratorCopied, KeepsWhatItWasFilledWith) {
    Members source{MakeRef<Member>("Ann")};
    auto it = Copied::Make<0>(source);
    source.push_back(MakeRef<Member>("Bo"));
    // Replaces the reference in source, not the Member it pointed to, so the iterator must have
    // its own reference to still return "Ann".
    source.front() = MakeRef<Member>("Cy");
    EXPECT_EQ(it->Size(), 1);
    EXPECT_EQ(it->GetNext()->Name(), "Ann");
}

}  // namespace
}  // namespace tesl
