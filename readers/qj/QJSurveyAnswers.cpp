/*
 * Answers requests for the survey's collections from state_, without reading the file again. Each
 * collection method creates an iterator, fills it from its list and returns it as the model's
 * interface. The constructor already makes a state, so a request before OpenSurvey finds empty
 * lists and not a null pointer.
 */
#include <tessaline/readers/qj/QJSurvey.h>

#include <vector>

#include <tessaline/readers/entities/CrewMemberIterator.h>
#include <tessaline/readers/entities/EquipmentIterator.h>
#include <tessaline/readers/entities/QJCrossSectionIterator.h>
#include <tessaline/readers/entities/QJGageIterator.h>
#include <tessaline/readers/entities/QJMiscShotPointIterator.h>
#include <tessaline/readers/entities/QJProfileCenterlineIterator.h>
#include <tessaline/readers/entities/QJSurveyAreaIterator.h>
#include <tessaline/readers/entities/QJVerticalControlIterator.h>
#include <tessaline/readers/entities/WeatherIterator.h>
#include <tessaline/readers/lookup/CodeDictionary.h>

// The survey's collections, each handed out through a new iterator on every request.
namespace tesl {

Ref<ICrossSectionIterator> QJSurvey::CrossSections() {
    auto sections = QJCrossSectionIterator::Create();
    sections->InitCrossSections({state_->crossSections.begin(), state_->crossSections.end()});
    return sections;
}

Ref<IProfileCenterlineIterator> QJSurvey::ProfileCenterlines() {
    auto profiles = QJProfileCenterlineIterator::Create();
    profiles->InitProfile(state_->profiles);
    return profiles;
}

Ref<IMiscShotPointIterator> QJSurvey::MiscShotPoints() {
    auto shots = QJMiscShotPointIterator::Create();
    shots->InitShotPoints(state_->miscShots);
    return shots;
}

Ref<ISurveyAreaIterator> QJSurvey::Areas() {
    auto areas = QJSurveyAreaIterator::Create();
    areas->InitAreas({state_->areas.begin(), state_->areas.end()});
    return areas;
}

Ref<IVerticalControlIterator> QJSurvey::VerticalControls() {
    auto benchmarks = QJVerticalControlIterator::Create();
    // The dictionary itself is passed, names included, where Gages passes the items alone.
    benchmarks->InitVerticalControls(state_->benchmarks);
    return benchmarks;
}

Ref<IGageIterator> QJSurvey::Gages() {
    auto gages = QJGageIterator::Create();
    // The keys join name, time and water surface elevation, so one gage can appear several times,
    // once per distinct reading.
    gages->InitGages(state_->gages.Items());
    return gages;
}

Ref<ICrewMemberIterator> QJSurvey::CrewMembers() {
    auto crew = CrewMemberIterator::Create();
    // crew is a shared pointer, so the list itself is passed on; a later OpenSurvey builds a new
    // state with a new list and does not empty this one.
    crew->Init(state_->crew);
    return crew;
}

Ref<IEquipmentIterator> QJSurvey::Equipment() {
    auto equipment = EquipmentIterator::Create();
    equipment->Init(state_->equipment.Items());
    return equipment;
}

Ref<IWeatherIterator> QJSurvey::Weather() {
    auto weather = WeatherIterator::Create();
    weather->Init(state_->weather.Items());
    return weather;
}

Text QJSurvey::GetCustomCode(const Text& Code) {
    // Makes the same test as HasCustomCode, through which a caller can tell an unknown code from
    // one whose description is empty.
    return state_->codes.Exists(Code) ? LookupCodeDescription(Code, state_->codes) : SharedText();
}

}  // namespace tesl
