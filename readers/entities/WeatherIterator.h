#pragma once
#include <memory>
#include <utility>

#include <tessaline/core/model/IWeatherIterator.h>
#include <tessaline/core/model/SurveyIterator.h>

namespace tesl {

// The weather observations of a survey: the survey's own list, shared, so the iterator shows
// what is added to it later. GetItem counts from 0.
class WeatherIterator final : public SurveyIterator<IWeatherIterator, IWeather, 0, IteratorItems::Live> {
public:
    static Ref<WeatherIterator> Create() { return MakeRef<WeatherIterator>(); }

    // Walks the given list from now on; the position stays.
    void Init(std::shared_ptr<List> items) { Share(std::move(items)); }
};

}  // namespace tesl
