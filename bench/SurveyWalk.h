#pragma once
#include <tessaline/core/model/ISurvey.h>

namespace tesl {

// What a walk over a survey's collections found.
struct SurveyWalk {
    Long points = 0;
    Long crossSections = 0;
    // Folds every value read, so that no read can be left out.
    double checksum = 0;
};

// Walks every collection of the survey as a client that draws it would: each cross section,
// profile, miscellaneous shot and area ring with every member of each of their points, then
// the benchmarks and the gages. A getter's own work (a reader that gathers a collection
// when asked) counts as part of the reading.
SurveyWalk WalkSurvey(ISurvey& survey);

}  // namespace tesl
