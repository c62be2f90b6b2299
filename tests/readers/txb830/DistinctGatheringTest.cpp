/*
 * Checks how GatherDistinct drops repeated gages and keeps the rest in order of first appearance.
 * The tests build gages with GageTiedTo, pass them through Gather, and look at the kept items and
 * the duplicate count.
 */
#include <tessaline/readers/txb830/DistinctGathering.h>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tesl {
namespace {

Ref<QJVerticalControl> NamedBenchmark(const Text& name) {
    Ref<QJVerticalControl> benchmark = QJVerticalControl::Create();
    benchmark->put_Name(name);
    return benchmark;
}

Ref<QJGage> GageTiedTo(const Ref<QJVerticalControl>& benchmark) {
    Ref<QJGage> gage = QJGage::Create();
    gage->put_Name("RCL01");
    gage->put_Benchmark(benchmark);
    return gage;
}

DistinctItems<QJGage> Gather(const std::vector<Ref<QJGage>>& gages) {
    return GatherDistinct<QJGage, QJGage>(gages, [](const Ref<QJGage>& gage) { return gage; });
}

// Gages that share a key may still differ by their benchmarks: each is compared with every
// kept gage of its key.
TEST(DistinctGatheringTest, ItemsOfOneKeyAreToldApartByEquals) {
    const auto first = GageTiedTo(NamedBenchmark("BM 1"));
    const auto second = GageTiedTo(NamedBenchmark("BM 2"));
    const auto likeSecond = GageTiedTo(NamedBenchmark("BM 2"));
    const auto untied = GageTiedTo(nullptr);
    // Of the six entries, first, second and untied are kept. likeSecond equals second and the
    // repeated untied equals itself, which makes 2 duplicates; the null is neither kept nor
    // counted.
    const DistinctItems<QJGage> gathered = Gather({first, second, likeSecond, nullptr, untied, untied});
    ASSERT_EQ(gathered.items->size(), 3u);
    EXPECT_TRUE((*gathered.items)[0].Is(first));
    EXPECT_TRUE((*gathered.items)[1].Is(second));
    EXPECT_TRUE((*gathered.items)[2].Is(untied));
    EXPECT_EQ(gathered.duplicates, 2);
}

TEST(DistinctGatheringTest, AnItemThatEqualsNothingIsAlwaysKept) {
    const auto gage = GageTiedTo(nullptr);
    // NaN compares unequal even to itself, so the same gage passed twice is kept twice and counts
    // no duplicate.
    gage->put_WaterSurfaceElevation(std::numeric_limits<Double>::quiet_NaN());
    const DistinctItems<QJGage> gathered = Gather({gage, gage});
    EXPECT_EQ(gathered.items->size(), 2u);
    EXPECT_EQ(gathered.duplicates, 0);
}

}  // namespace
}  // namespace tesl
