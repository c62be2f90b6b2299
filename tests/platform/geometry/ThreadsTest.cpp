/*
 * Runs the same containment test and projection on four threads at once; each writes its own slot
 * of a shared vector, which is read only after all are joined.
 */
#include <tessaline/platform/geometry/SpatialReferenceFactory.h>

#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/geometry/Shapes.h"

namespace tesl {
namespace {

using namespace shapes;

// Each thread works with its own GEOS and PROJ contexts, made on first use and released when
// the thread ends.
TEST(GeometryThreads, EachThreadTestsAndProjectsOnItsOwn) {
    constexpr int kThreads = 4;
    // Ints and not bools, because vector<bool> packs its elements and writes to neighbouring slots
    // would race.
    std::vector<int> answers(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&answers, t] {
            const Ref<Polygon> square = MakeArea({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{4, 4}, {6, 4}, {6, 6}}});
            // The second point lies in the triangular hole, so it must not count as within.
            const bool inside = MakePoint(1, 1)->Within(square) && !MakePoint(5, 4.5)->Within(square);
            const Ref<Envelope> envelope = MakeBox(-93, 0, -93, 0);
            envelope->put_SpatialReference(CreateSpatialReferenceFromCode(4326));
            envelope->Project(CreateSpatialReferenceFromCode(32615));
            // Longitude -93 is the central meridian of UTM zone 15, where the easting equals the
            // false easting of 500000.
            answers[t] = inside && std::abs(envelope->XMin() - 500000) < 1e-6 ? 1 : 0;
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(answers[t], 1) << t;
}

}  // namespace
}  // namespace tesl
