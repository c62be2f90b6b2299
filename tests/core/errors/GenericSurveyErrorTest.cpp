/*
 * Checks the survey error record and the queue that carries such records. A record builds its text
 * from its line number and description; the queue hands records back first in, first out, as the
 * same objects and not as copies. Once a record is popped the queue must hold no reference to it,
 * and popping an empty queue raises.
 */
#include <tessaline/core/errors/GenericSurveyError.h>
#include <tessaline/core/errors/GenericSurveyErrorQueue.h>

#include <gtest/gtest.h>

#include <memory>

namespace tesl {
namespace {

TEST(GenericSurveyError, ToStringIsPrefixLineBlankDescription) {
    auto fresh = GenericSurveyError::Create();
    // The blank after the number is there even when the description is empty.
    EXPECT_EQ(fresh->ToString(), "Line Number : 0 ");
    EXPECT_EQ(fresh->severity(), 1);

    auto error = GenericSurveyError::Create();
    error->put_LineNumber(-1);
    error->put_Description("Baseline file not found");
    EXPECT_EQ(error->ToString(), "Line Number : -1 Baseline file not found");
}

TEST(GenericSurveyErrorQueue, PopsInPushOrderTheSameObjects) {
    auto queue = GenericSurveyErrorQueue::Create();
    EXPECT_TRUE(queue->IsEmpty());
    Ref<ISurveyError> a = GenericSurveyError::Create();
    Ref<ISurveyError> b = GenericSurveyError::Create();
    queue->Push(a);
    queue->Push(b);
    EXPECT_FALSE(queue->IsEmpty());
    EXPECT_TRUE(queue->Pop().Is(a));
    EXPECT_TRUE(queue->Pop().Is(b));
    EXPECT_TRUE(queue->IsEmpty());
}

// Three records wait from the start, and each round pushes two and pops two, so the queue never
// runs empty in the loop. Round 5, for example, pops records 10 and 11.
TEST(GenericSurveyErrorQueue, PushedAndPoppedByTurnsKeepsItsOrderAndNothingPopped) {
    auto queue = GenericSurveyErrorQueue::Create();
    Long pushed = 0;
    const auto push = [&] {
        auto error = GenericSurveyError::Create();
        error->put_LineNumber(pushed++);
        queue->Push(error);
    };
    for (int i = 0; i < 3; ++i) push();
    for (Long expected = 0; expected < 100; ++expected) {
        push();
        Ref<ISurveyError> first = queue->Pop();
        ASSERT_EQ(first->LineNumber(), 2 * expected);
        const std::weak_ptr<ISurveyError> popped = first.weak();
        // The test's own reference must go first, or the weak pointer could not expire whatever
        // the queue does.
        first.reset();
        ASSERT_TRUE(popped.expired()) << "the queue still holds error " << 2 * expected;
        push();
        ASSERT_EQ(queue->Pop()->LineNumber(), 2 * expected + 1);
    }
    // 3 + 2 * 100 = 203 records were pushed and 200 popped, which leaves 200, 201 and 202.
    for (Long expected = 200; expected < pushed; ++expected) EXPECT_EQ(queue->Pop()->LineNumber(), expected);
    EXPECT_TRUE(queue->IsEmpty());
}

TEST(GenericSurveyErrorQueue, PopOnEmptyRaisesAndLeavesQueueEmpty) {
    auto queue = GenericSurveyErrorQueue::Create();
    EXPECT_THROW(queue->Pop(), ComError);
    EXPECT_TRUE(queue->IsEmpty());
    // The failed Pop must not have upset the queue's state: a record pushed afterwards is still
    // counted.
    queue->Push(GenericSurveyError::Create());
    EXPECT_FALSE(queue->IsEmpty());
}

}  // namespace
}  // namespace tesl
