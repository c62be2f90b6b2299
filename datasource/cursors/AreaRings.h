#pragma once
#include <vector>

#include <tessaline/core/model/IAreaRing.h>
#include <tessaline/core/model/ISurveyArea.h>

namespace tesl {

// The rings of an area in the order both area cursors give them: the exterior ring, then each
// hole in the order of the exterior ring's InternalRings, each followed at once by its islands.
// Rings inside an island are not visited. Each InternalRings iterator is restarted before it is
// read.
std::vector<Ref<IAreaRing>> AreaRingsInOrder(ISurveyArea& area);

}  // namespace tesl
