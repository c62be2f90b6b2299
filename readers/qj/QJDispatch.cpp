#include "readers/qj/QJDispatch.h"

#include "readers/qj/QJBaselineRecords.h"
#include "readers/qj/QJBenchmarkRecords.h"
#include "readers/qj/QJDataRecords.h"
#include "readers/qj/QJFeatureRecords.h"
#include "readers/qj/QJGageRecords.h"
#include "readers/qj/QJHeaderRecords.h"
#include "readers/qj/QJRecord.h"

namespace tesl {
namespace {

using RecordProcedure = void (*)(const QJRecordContext&, const Text&, const Text&);

struct Route {
    const char* tag;
    RecordProcedure procedure;
};

constexpr Route kRoutes[] = {
    {"#H", DispatchHeaderRecord},
    {"#C", DispatchCrewRecord},
    {"#E", DispatchEquipment},
    {"#I", DispatchEquipment},
    {"#W", DispatchWeatherRecord},
    {"#X", DispatchCrossSectionRecord},
    {"#P", DispatchProfileCenterlineRecord},
    {"#M", DispatchMiscShotPointsRecord},
    {"#A", DispatchArea},
    {"#V", DispatchPermanentBenchmarkRecord},
    {"#T", DispatchTemporaryBenchmarkRecord},
    {"#G", DispatchGageRecord},
    {"#B", DispatchBaselineRecord},
};

}  // namespace

void DispatchRecord(const QJRecordContext& context, const Text& record) {
    const QJRecord split = SplitRecord(record);
    if (split.IsDataBlock()) {
        DispatchDataRecord(context, split.record);
        return;
    }
    for (const Route& route : kRoutes) {
        if (split.tag == route.tag) {
            route.procedure(context, split.code, split.text);
            return;
        }
    }
}

}  // namespace tesl
