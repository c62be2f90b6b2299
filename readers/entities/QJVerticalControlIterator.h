#pragma once
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/core/model/SurveyIterator.h>
#include <tessaline/platform/automation/Dictionary.h>

namespace tesl {

// The benchmarks of a survey, copied from its dictionary. GetItem counts from 1.
class QJVerticalControlIterator final
    : public SurveyIterator<IVerticalControlIterator, IVerticalControl, 1, IteratorItems::Copied> {
public:
    static Ref<QJVerticalControlIterator> Create() { return MakeRef<QJVerticalControlIterator>(); }

    // Appends the dictionary's benchmarks in the order they were added; the position stays.
    template <class Benchmark>
    void InitVerticalControls(const Dictionary<Ref<Benchmark>>& benchmarks) {
        for (const Ref<Benchmark>& benchmark : benchmarks.Items()) Add(benchmark);
    }
};

}  // namespace tesl
