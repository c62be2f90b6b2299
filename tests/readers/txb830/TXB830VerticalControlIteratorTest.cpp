/*
 * Checks how TXB830VerticalControlIterator serves benchmarks loaded from a shared list or from a
 * dictionary. Each test fills a container, hands it over through an Init call, and then reads by
 * position or in sequence.
 */
#include <gtest/gtest.h>

#include <memory>

#include <tessaline/readers/entities/QJVerticalControl.h>
#include <tessaline/readers/txb830/TXB830VerticalControlIterator.h>
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

Ref<QJVerticalControl> Benchmark(const Text& name) {
    auto benchmark = QJVerticalControl::Create();
    benchmark->put_Name(name);
    return benchmark;
}

TEST(TXB830VerticalControlIteratorTest, GetItemCountsFromOne) {
    auto list = std::make_shared<TXB830VerticalControlIterator::List>();
    list->push_back(Benchmark("BM 1"));
    list->push_back(Benchmark("BM 2"));
    auto benchmarks = TXB830VerticalControlIterator::Create();
    benchmarks->InitVerticalControls2(list);
    EXPECT_EQ(benchmarks->GetItem(1)->Name(), "BM 1");
    EXPECT_EQ(benchmarks->GetItem(2)->Name(), "BM 2");
    // With two items the valid positions are 1 and 2, so 0 and 3 are the nearest values outside on
    // either side.
    EXPECT_EQ(ErrorNumberOf([&] { benchmarks->GetItem(0); }), SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { benchmarks->GetItem(3); }), SubscriptOutOfRange);
    // GetNext still starts at the first item, so the GetItem calls above, including the failing
    // ones, have not moved the sequence position.
    EXPECT_EQ(benchmarks->GetNext()->Name(), "BM 1");
}

TEST(TXB830VerticalControlIteratorTest, ADictionaryReplacesTheListInTheOrderItsBenchmarksWereAdded) {
    auto list = std::make_shared<TXB830VerticalControlIterator::List>();
    list->push_back(Benchmark("OLD"));
    Dictionary<Ref<QJVerticalControl>> dictionary;
    dictionary.Add("B", Benchmark("BM B"));
    dictionary.Add("A", Benchmark("BM A"));
    auto benchmarks = TXB830VerticalControlIterator::Create();
    benchmarks->InitVerticalControls2(list);
    // The second Init call replaces the contents instead of adding to them, so the size is 2, not
    // 3. Key "B" was added before "A", which tells insertion order from key order.
    benchmarks->InitVerticalControls(dictionary);
    ASSERT_EQ(benchmarks->Size(), 2);
    EXPECT_EQ(benchmarks->GetItem(1)->Name(), "BM B");
    EXPECT_EQ(benchmarks->GetItem(2)->Name(), "BM A");
    // The caller's list keeps its one entry: loading the dictionary must not write into the list
    // handed over earlier.
    EXPECT_EQ(list->size(), 1u);
}

}  // namespace
}  // namespace tesl
