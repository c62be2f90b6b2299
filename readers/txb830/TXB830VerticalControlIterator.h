#pragma once
#include <memory>
#include <utility>

#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/core/model/SurveyIterator.h>
#include <tessaline/platform/automation/Dictionary.h>

namespace tesl {

// The benchmarks gathered from the sections of a TXB830 survey. GetItem counts from 1.
class TXB830VerticalControlIterator final
    : public SurveyIterator<IVerticalControlIterator, IVerticalControl, 1, IteratorItems::Live> {
public:
    static Ref<TXB830VerticalControlIterator> Create() { return MakeRef<TXB830VerticalControlIterator>(); }

    // Walks the given list itself.
    void InitVerticalControls2(std::shared_ptr<List> benchmarks) { Share(std::move(benchmarks)); }

    // Walks a new list of the dictionary's benchmarks, in the order they were added.
    template <class Benchmark>
    void InitVerticalControls(const Dictionary<Ref<Benchmark>>& benchmarks) {
        const auto items = benchmarks.Items();
        Share(std::make_shared<List>(items.begin(), items.end()));
    }
};

}  // namespace tesl
