/*
 * Reads a survey file once through the factory and compares the walk's counts with those its
 * writer recorded, so that a benchmark can refuse to time a faulty reading.
 */
#include "bench/FactoryReading.h"

#include <tessaline/core/model/ISurveyErrorQueue.h>
#include "bench/SurveyWalk.h"

namespace tesl {

Ref<ISurvey> OpenThroughFactory(ISurveyFactory& factory, const Text& path) {
    return query<ISurvey>(factory.OpenSurveyFile(path).AsObject());
}

Text ReadingFault(ISurveyFactory& factory, const SyntheticSurvey& survey) {
    const Ref<ISurvey> check = OpenThroughFactory(factory, survey.path);
    const SurveyWalk walk = WalkSurvey(*check);
    // After the walk: a getter may queue problems too.
    if (!check->Errors()->IsEmpty()) return "the survey read with problems: " + check->Errors()->Pop()->Description();
    // Queued problems are reported ahead of wrong counts, and only the first one popped is named.
    if (walk.crossSections != survey.crossSections) return "the survey read with the wrong number of cross sections";
    if (walk.points != survey.points) return "the survey read with the wrong number of points";
    return {};
}

}  // namespace tesl
