#include <tessaline/datasource/cursors/AreaRings.h>

namespace tesl {
namespace {

// Calls each with every ring nested directly inside the ring, in order.
template <class Each>
void ForEachInner(IAreaRing& ring, Each&& each) {
    Ref<IAreaRingIterator> inner = ring.InternalRings();
    inner->Initialize();
    while (Ref<IAreaRing> next = inner->GetNext()) each(next);
}

}  // namespace

std::vector<Ref<IAreaRing>> AreaRingsInOrder(ISurveyArea& area) {
    std::vector<Ref<IAreaRing>> rings;
    Ref<IAreaRing> exterior = area.AreaRing();
    rings.push_back(exterior);
    ForEachInner(*exterior, [&](const Ref<IAreaRing>& hole) {
        rings.push_back(hole);
        ForEachInner(*hole, [&](const Ref<IAreaRing>& island) { rings.push_back(island); });
    });
    return rings;
}

}  // namespace tesl
