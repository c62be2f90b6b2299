/*
 * Checks the monitor a reader uses to note errors as it goes through a file. The monitor holds the
 * file name, the current line and a queue; AppendError combines them with the message into one
 * record. The reader must therefore set the line number before it appends.
 */
#include <tessaline/core/errors/ReaderMonitor.h>

#include <gtest/gtest.h>

#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/model/ModelGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>

namespace tesl {
namespace {

TEST(ReaderMonitor, AppendErrorQueuesMessageAtCurrentLineWithDefaultSeverity) {
    Ref<ISurveyErrorQueue> queue = GenericSurveyErrorQueue::Create();
    Ref<IMonitor> monitor = ReaderMonitor::Create("/survey/A.qj", queue);
    // The monitor shares the caller's queue, which is why the record can be popped from it
    // directly below.
    EXPECT_TRUE(monitor->errorQueue().Is(queue));
    monitor->put_LineNumber(57);
    EXPECT_EQ(monitor->LineNumber(), 57);

    monitor->AppendError("  Invalid Date : 13/45/2001 ");

    ASSERT_FALSE(queue->IsEmpty());
    Ref<ISurveyError> record = queue->Pop();
    EXPECT_TRUE(queue->IsEmpty());
    // The message is kept as it stands, outer blanks included.
    EXPECT_EQ(record->Description(), "  Invalid Date : 13/45/2001 ");
    EXPECT_EQ(record->LineNumber(), 57);
    EXPECT_EQ(record->Filename(), "/survey/A.qj");
    EXPECT_EQ(record->severity(), 1);
}

TEST(ReaderMonitor, CreatableAsTeslIMonitorWithItsOwnEmptyQueue) {
    const ClassEntry* entry = ClassRegistry::Instance().FindByClsid(Guid::Parse(guids::CLSID_IMonitor));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->progId, "Tesl.IMonitor");

    // The name is in lower case on purpose: the lookup ignores case. Created this way, the monitor
    // gets no file name and must bring its own queue, or AppendError would have nowhere to put the
    // record.
    Ref<IMonitor> monitor = query<IMonitor>(CreateObject("tesl.imonitor"));
    ASSERT_TRUE(monitor);
    EXPECT_EQ(monitor->Filename(), "");
    ASSERT_TRUE(monitor->errorQueue());
    EXPECT_TRUE(monitor->errorQueue()->IsEmpty());
    monitor->AppendError("kept");
    EXPECT_FALSE(monitor->errorQueue()->IsEmpty());
}

}  // namespace
}  // namespace tesl
