#pragma once
#include <tessaline/core/model/IWeather.h>
#include <tessaline/core/text/SharedText.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl {

// One weather observation: texts as the survey wrote them and the time they were taken.
class QJWeather final : public IWeather {
public:
    static Ref<QJWeather> Create();

    void put_CloudConditions(const Text& value) { cloudConditions_ = value; }
    void put_Humidity(const Text& value) { humidity_ = value; }
    void put_Pressure(const Text& value) { pressure_ = value; }
    void put_FieldBook(const SharedText& value) { fieldBook_ = value; }
    void put_PageNumber(const SharedText& value) { pageNumber_ = value; }
    void put_Temperature(const Text& value) { temperature_ = value; }
    void put_WindDirection(const Text& value) { windDirection_ = value; }
    void put_TimeStamp(Date value) { timeStamp_ = value; }
    void put_WindSpeed(const Text& value) { windSpeed_ = value; }

    // The six weather texts and the time stamp; field book and page stay empty.
    Ref<QJWeather> Clone();
    // Whether other is an observation with the same six texts (case counts) and time stamp.
    Boolean Equals(const Ref<IObject>& other);
    // True when none of the six weather texts holds anything.
    Boolean IsUndefined();

    Text Temperature() override { return temperature_; }
    Text Pressure() override { return pressure_; }
    Text Humidity() override { return humidity_; }
    Text CloudConditions() override { return cloudConditions_; }
    Text WindSpeed() override { return windSpeed_; }
    Text WindDirection() override { return windDirection_; }
    Date TimeStamp() override { return timeStamp_; }
    Text FieldBook() override { return fieldBook_; }
    Text PageNumber() override { return pageNumber_; }

private:
    Text temperature_;
    Text pressure_;
    Text humidity_;
    Text cloudConditions_;
    Text windSpeed_;
    Text windDirection_;
    Date timeStamp_;
    SharedText fieldBook_;
    SharedText pageNumber_;
};

}  // namespace tesl
