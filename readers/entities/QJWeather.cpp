/*
 * Copies and compares weather observations and tells whether one holds any weather text. The
 * comparison reads the other object through IWeather, so its class does not matter; null or an
 * object without that interface compares as unequal.
 */
#include <tessaline/readers/entities/QJWeather.h>

namespace tesl {

Ref<QJWeather> QJWeather::Create() { return MakeRef<QJWeather>(); }

Ref<QJWeather> QJWeather::Clone() {
    Ref<QJWeather> copy = Create();
    copy->put_CloudConditions(cloudConditions_);
    copy->put_Humidity(humidity_);
    copy->put_Pressure(pressure_);
    copy->put_Temperature(temperature_);
    copy->put_WindDirection(windDirection_);
    copy->put_TimeStamp(timeStamp_);
    copy->put_WindSpeed(windSpeed_);
    return copy;
}

Boolean QJWeather::Equals(const Ref<IObject>& other) {
    const Ref<IWeather> weather = query<IWeather>(other);
    if (!weather) return false;
    // Humidity and the like are texts here, so "70" and "70.0" count as different.
    return temperature_ == weather->Temperature() && pressure_ == weather->Pressure() &&
           humidity_ == weather->Humidity() && cloudConditions_ == weather->CloudConditions() &&
           windSpeed_ == weather->WindSpeed() && windDirection_ == weather->WindDirection() &&
           timeStamp_ == weather->TimeStamp();
}

// The time stamp is left out of the test: an observation with nothing but a time is still
// undefined.
Boolean QJWeather::IsUndefined() {
    return temperature_.empty() && pressure_.empty() && humidity_.empty() && cloudConditions_.empty() &&
           windSpeed_.empty() && windDirection_.empty();
}

}  // namespace tesl
