/*
 * Routes one record to the procedure that handles it. Anything not starting with "#", an empty
 * record included, goes to the data procedure together with its line numbers. Other records are
 * split into tag, code and text and matched against a table; the line numbers are not used for
 * them.
 */
#include <tessaline/readers/qj/QJDispatch.h>

#include <tessaline/readers/qj/QJAreaRecords.h>
#include <tessaline/readers/qj/QJBaselineRecords.h>
#include <tessaline/readers/qj/QJBenchmarkRecords.h>
#include <tessaline/readers/qj/QJDataRecords.h>
#include <tessaline/readers/qj/QJFeatureRecords.h>
#include <tessaline/readers/qj/QJGageRecords.h>
#include <tessaline/readers/qj/QJHeaderRecords.h>
#include <tessaline/readers/qj/QJRecord.h>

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

void DispatchRecord(const QJRecordContext& context, const Text& record, std::span<const Long> dataLineNumbers) {
    // A data block is any record that does not start with "#"; it is handled with its tabs
    // read as blanks, and copied only when it has a tab.
    if (record.empty() || record.front() != '#') {
        if (record.find('\t') == Text::npos) {
            DispatchDataRecord(context, record, dataLineNumbers);
        } else {
            // The split result is a temporary that lives until the call returns, so the block
            // passed by reference stays valid.
            DispatchDataRecord(context, SplitRecord(record).record, dataLineNumbers);
        }
        return;
    }
    const QJRecord split = SplitRecord(record);
    for (const Route& route : kRoutes) {
        if (split.tag == route.tag) {
            route.procedure(context, split.code, split.text);
            return;
        }
    }
}

}  // namespace tesl
