#include <tessaline/core/geometry/RingEdgeIndex.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include <tessaline/platform/automation/ComError.h>

namespace tesl {
namespace {

// What a point-in-polygon question gave: the answer, or the number of the error it raised.
struct EdgeOutcome {
    Boolean inside = false;
    Long error = 0;
    bool operator==(const EdgeOutcome&) const = default;
};

template <class Ask>
EdgeOutcome OutcomeOf(Ask&& ask) {
    try {
        return {ask(), 0};
    } catch (const ComError& error) {
        return {false, error.Number()};
    }
}

std::string Describe(const EdgeOutcome& outcome) {
    return outcome.error ? "error " + std::to_string(outcome.error) : outcome.inside ? "inside" : "outside";
}

// A ring that is asked both ways: through the index, and by IsPointInPolygon over every edge.
class Ring {
public:
    void Append(Double x, Double y) {
        xs_.push_back(x);
        ys_.push_back(y);
        index_.Append(x, y);
    }

    void ExpectSameAnswer(Double x, Double y) const {
        const EdgeOutcome indexed = OutcomeOf([&] { return index_.Contains(x, y); });
        const EdgeOutcome scanned = OutcomeOf([&] {
            return validator_->IsPointInPolygon(x, y, static_cast<Long>(xs_.size()), xs_, ys_);
        });
        EXPECT_EQ(indexed, scanned) << "point (" << x << ", " << y << ") with " << xs_.size()
                                    << " vertices: indexed " << Describe(indexed) << ", scanned " << Describe(scanned);
    }

    // The point, the ones a step in the last place around it, and those level with it.
    void ExpectSameAnswerAround(Double x, Double y) const {
        for (const Double px : {std::nextafter(x, -INFINITY), x, std::nextafter(x, INFINITY)}) {
            for (const Double py : {std::nextafter(y, -INFINITY), y, std::nextafter(y, INFINITY)}) {
                ExpectSameAnswer(px, py);
            }
        }
    }

    const std::vector<Double>& Xs() const { return xs_; }
    const std::vector<Double>& Ys() const { return ys_; }

private:
    std::vector<Double> xs_;
    std::vector<Double> ys_;
    RingEdgeIndex index_;
    Ref<GeometryValidator> validator_ = GeometryValidator::Create();
};

// Small integer rings meet the test on vertices, along edges and level with vertices all the
// time; every point of a half-unit grid is asked after every vertex added.
TEST(RingEdgeIndexTest, AnswersAsEveryEdgeDoesOnAGridOfBoundaryCases) {
    std::mt19937 random(12);
    std::uniform_int_distribution<int> coordinate(0, 10);
    for (int polygon = 0; polygon < 12; ++polygon) {
        SCOPED_TRACE("polygon " + std::to_string(polygon));
        Ring ring;
        for (int vertex = 0; vertex < 30; ++vertex) {
            ring.Append(coordinate(random), coordinate(random));
            for (int gx = -2; gx <= 22; ++gx) {
                for (int gy = -2; gy <= 22; ++gy) ring.ExpectSameAnswer(gx / 2.0, gy / 2.0);
            }
        }
    }
}

// A long ring at state-plane magnitudes, asked at random points, at and around its vertices,
// on its edges and level with its vertices.
TEST(RingEdgeIndexTest, AnswersAsEveryEdgeDoesForALongRingAtSurveyMagnitudes) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<Double> jitter(-30.0, 30.0);
    constexpr int kVertices = 1500;
    constexpr Double kCentreX = 3000000.0;
    constexpr Double kCentreY = 500000.0;
    Ring ring;
    for (int k = 0; k < kVertices; ++k) {
        const Double angle = 2 * std::numbers::pi * k / kVertices;
        // Rounded to hundredths, as a survey file gives them; some vertices repeat a northing.
        const Double radius = 1000.0 + jitter(random);
        ring.Append(std::round((kCentreX + radius * std::cos(angle)) * 100) / 100,
                    std::round((kCentreY + radius * std::sin(angle)) * 100) / 100);
    }
    std::uniform_real_distribution<Double> across(-1200.0, 1200.0);
    for (int k = 0; k < 300; ++k) ring.ExpectSameAnswer(kCentreX + across(random), kCentreY + across(random));
    std::uniform_int_distribution<std::size_t> pick(0, kVertices - 1);
    for (int k = 0; k < 100; ++k) {
        const std::size_t i = pick(random);
        const std::size_t j = (i + 1) % kVertices;
        const Double x = ring.Xs()[i];
        const Double y = ring.Ys()[i];
        ring.ExpectSameAnswerAround(x, y);
        ring.ExpectSameAnswerAround((x + ring.Xs()[j]) / 2, (y + ring.Ys()[j]) / 2);
        ring.ExpectSameAnswerAround(kCentreX + across(random), y);
    }
}

// Edges that barely rise over long runs: the crossing moves far along them for a step in the
// last place of the point's northing.
TEST(RingEdgeIndexTest, AnswersAsEveryEdgeDoesAlongNearlyLevelEdges) {
    Ring ring;
    const Double base = 500000.0;
    const Double rise = std::nextafter(base, INFINITY);
    ring.Append(2999000.0, base);
    ring.Append(3001000.0, rise);
    ring.Append(3001000.0, base + 10);
    ring.Append(3000000.0, std::nextafter(rise, INFINITY));
    ring.Append(2999000.0, base + 10);
    for (const Double x : {2998000.0, 2999000.0, 2999500.0, 3000000.0, 3000000.5, 3001000.0, 3002000.0}) {
        for (std::size_t k = 0; k < ring.Ys().size(); ++k) ring.ExpectSameAnswerAround(x, ring.Ys()[k]);
    }
}

// Long edges found crossing the ray of a point a step in the last place beyond their ends,
// by rounding alone: the index must still test them.
TEST(RingEdgeIndexTest, CountsEdgesThatRoundingMakesCrossBeyondTheirEnds) {
    struct Case {
        Double ax, ay, bx, by, x, y;
    };
    const Case cases[] = {
        {2999360.2405948807, 499983.72404683096, 3199187.0171028394, -479847.51621367346, 2936251.4477979816,
         -479847.5162136735},
        {3000682.400798581, 499951.4394460897, 3598090.6180744623, -301985.85357079783, 2101785.2275693594,
         499951.43944608973},
        {3000310.917135795, 500909.52916471235, 3956661.945809615, 793129.8398115381, 2732616.0556452386,
         500909.5291647123},
        {2999298.7503262153, 499404.87763943226, 3333782.4072341174, 1441806.4286045805, 2322867.2630188083,
         1441806.4286045807},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ay);
        Double crossX = 0;
        Double crossY = 0;
        ASSERT_TRUE(GeometryValidator::Create()->DoLinesIntersect(c.ax, c.ay, c.bx, c.by, c.x, c.y, c.bx + 500, c.y,
                                                                  crossX, crossY));
        Ring ring;
        ring.Append(c.ax, c.ay);
        ring.Append(c.bx, c.by);
        ring.Append(c.ax, c.by);
        ring.ExpectSameAnswer(c.x, c.y);
    }
}

// Beyond ordinary magnitudes the edge tests overflow, underflow to a zero length or divide by
// zero, and the error is the one the test of every edge meets first.
TEST(RingEdgeIndexTest, ExtremeCoordinatesFailAsEveryEdgeDoes) {
    struct Case {
        const char* name;
        std::vector<std::pair<Double, Double>> vertices;
        Double x, y;
    };
    const Double huge = 1e200;
    const Double tiny = 1e-300;
    const Double nan = std::numeric_limits<Double>::quiet_NaN();
    const Case cases[] = {
        {"huge ring", {{0, 0}, {huge, 0}, {huge, huge}, {0, huge}}, 1, 1},
        {"huge point", {{0, 0}, {10, 0}, {10, 10}}, huge, 5},
        {"tiny ring", {{0, 0}, {tiny, 0}, {tiny, tiny}, {0, tiny}}, tiny / 2, tiny / 2},
        {"tiny point far from its ring", {{0, 0}, {10, 0}, {10, 10}}, tiny, 5},
        {"tiny edge in an ordinary ring", {{0, 0}, {10, 0}, {10, tiny}, {10, 10}}, 5, 50},
        {"infinite vertex", {{0, 0}, {INFINITY, 0}, {10, 10}}, 5, 5},
        {"NaN vertex", {{0, 0}, {10, nan}, {10, 10}}, 5, 5},
        {"NaN point", {{0, 0}, {10, 0}, {10, 10}}, nan, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ring ring;
        for (const auto& [x, y] : c.vertices) ring.Append(x, y);
        ring.ExpectSameAnswer(c.x, c.y);
        ring.ExpectSameAnswer(0.5, 0.5);
        ring.ExpectSameAnswer(-1, 0);
    }
}

TEST(RingEdgeIndexTest, EmptyAndOneVertexRingsContainNothing) {
    RingEdgeIndex index;
    EXPECT_FALSE(index.Contains(0, 0));
    index.Append(0, 0);
    EXPECT_FALSE(index.Contains(0, 0));
    EXPECT_FALSE(index.Contains(-1, 0));
}

// A zigzag whose every edge crosses the ray from (-1, 0): the 32,768th crossing overflows the
// count, whichever order the edges are counted in.
TEST(RingEdgeIndexTest, CrossingCountIsSixteenBits) {
    for (const Long n : {32767, 32768}) {
        SCOPED_TRACE(n);
        Ring ring;
        for (Long i = 0; i < n; ++i) ring.Append(i, i % 2 == 0 ? 1 : -1);
        ring.ExpectSameAnswer(-1, 0);
    }
}

}  // namespace
}  // namespace tesl
