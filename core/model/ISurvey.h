/*
 * Gathers everything read from one survey file behind a single read-only interface: header texts,
 * dates and accuracies as plain values, and the measured objects through iterators. A caller
 * starts here and follows an iterator to the individual profiles, gages or crew members. The
 * baseline and the profile centerlines are the two inputs that StationCalculator combines into
 * stations. Custom point codes are the exception to plain getters, since they are looked up by an
 * argument.
 */
#pragma once
#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// These names suffice for the Ref return types below. The full definitions come from the includes
// after the interface, so a caller that includes this header alone can still use the returned
// objects.
struct ICrewMemberIterator;
struct ICrossSectionIterator;
struct IEquipmentIterator;
struct IGageIterator;
struct IMiscShotPointIterator;
struct IProfileCenterlineIterator;
struct ISurveyAreaIterator;
struct ISurveyErrorQueue;
struct ITraverse;
struct IVerticalControlIterator;
struct IWeatherIterator;

// One survey file as its reader read it. Every collection member answers an iterator,
// an empty one when the file has no such collection.
struct TESL_API ISurvey : virtual IObject {
    // Rows follow the virtuals below one for one, down to the lower-case spelling of version. A
    // new member needs both a row and a virtual at the same position, and every concrete
    // implementing class must then override it.
    static constexpr Slot kSlots[] = {
        {"JobNumber", SlotKind::Get},
        {"Title", SlotKind::Get},
        {"Comments", SlotKind::Get},
        {"OriginalFileName", SlotKind::Get},
        {"Contractor", SlotKind::Get},
        {"HorizontalDatum", SlotKind::Get},
        {"VerticalDatum", SlotKind::Get},
        {"Epoch", SlotKind::Get},
        {"Location", SlotKind::Get},
        {"SurveyOrder", SlotKind::Get},
        {"CrossSections", SlotKind::Get},
        {"ProfileCenterlines", SlotKind::Get},
        {"SurveyDate", SlotKind::Get},
        {"SurveyStartDate", SlotKind::Get},
        {"SurveyEndDate", SlotKind::Get},
        {"MiscShotPoints", SlotKind::Get},
        {"Areas", SlotKind::Get},
        {"Units", SlotKind::Get},
        {"Projection", SlotKind::Get},
        {"VerticalControls", SlotKind::Get},
        {"Gages", SlotKind::Get},
        {"Errors", SlotKind::Get},
        {"FieldBook", SlotKind::Get},
        {"PageNumber", SlotKind::Get},
        {"CrewMembers", SlotKind::Get},
        {"Equipment", SlotKind::Get},
        {"Weather", SlotKind::Get},
        {"Baseline", SlotKind::Get},
        {"BaselineFileName", SlotKind::Get},
        {"CombinedScaleFactor", SlotKind::Get},
        {"version", SlotKind::Get},
        {"HorizontalEpoch", SlotKind::Get},
        {"HorizontalAccuracyClass", SlotKind::Get},
        {"VerticalAccuracy", SlotKind::Get},
        {"ParishName", SlotKind::Get},
        {"ContractNumber", SlotKind::Get},
        {"HorizontalAccuracy", SlotKind::Get},
        {"VerticalAccuracyClass", SlotKind::Get},
        {"QuadName", SlotKind::Get},
        {"GetCustomCode", SlotKind::Method},
        {"HasCustomCode", SlotKind::Method},
    };
    virtual Text JobNumber() = 0;
    virtual Text Title() = 0;
    virtual Text Comments() = 0;
    virtual Text OriginalFileName() = 0;
    virtual Text Contractor() = 0;
    virtual Text HorizontalDatum() = 0;
    virtual Text VerticalDatum() = 0;
    virtual Text Epoch() = 0;
    virtual Text Location() = 0;
    virtual Text SurveyOrder() = 0;
    virtual Ref<ICrossSectionIterator> CrossSections() = 0;
    // Each element can be given to StationCalculator::put_Profile, followed by BuildStationing, to
    // get the stations of its points.
    virtual Ref<IProfileCenterlineIterator> ProfileCenterlines() = 0;
    virtual Date SurveyDate() = 0;
    virtual Date SurveyStartDate() = 0;
    virtual Date SurveyEndDate() = 0;
    virtual Ref<IMiscShotPointIterator> MiscShotPoints() = 0;
    virtual Ref<ISurveyAreaIterator> Areas() = 0;
    virtual Text Units() = 0;
    virtual Text Projection() = 0;
    virtual Ref<IVerticalControlIterator> VerticalControls() = 0;
    virtual Ref<IGageIterator> Gages() = 0;
    virtual Ref<ISurveyErrorQueue> Errors() = 0;
    virtual Text FieldBook() = 0;
    virtual Text PageNumber() = 0;
    virtual Ref<ICrewMemberIterator> CrewMembers() = 0;
    virtual Ref<IEquipmentIterator> Equipment() = 0;
    virtual Ref<IWeatherIterator> Weather() = 0;
    // A single object rather than an iterator, so the empty-iterator rule does not cover it.
    // StationCalculator::put_Baseline accepts a null Ref, and BuildStationing then counts distance
    // from the profile's own start station.
    virtual Ref<ITraverse> Baseline() = 0;
    virtual Text BaselineFileName() = 0;
    virtual Double CombinedScaleFactor() = 0;
    virtual Text version() = 0;
    virtual Text HorizontalEpoch() = 0;
    // The class is text while HorizontalAccuracy, further down, is a number; the vertical pair is
    // split in the same way.
    virtual Text HorizontalAccuracyClass() = 0;
    virtual Double VerticalAccuracy() = 0;
    virtual Text ParishName() = 0;
    virtual Text ContractNumber() = 0;
    virtual Double HorizontalAccuracy() = 0;
    virtual Text VerticalAccuracyClass() = 0;
    virtual Text QuadName() = 0;
    // The description of a custom point code of the survey's folder.
    virtual Text GetCustomCode(const Text& Code) = 0;
    // Answers whether a code is known without fetching its description. Ask this before
    // GetCustomCode, because the interface does not say what that returns for an unknown code.
    virtual Boolean HasCustomCode(const Text& Code) = 0;
};

}  // namespace tesl

// What the members return, after the interface so that headers naming each other still build.
#include <tessaline/core/model/ICrewMemberIterator.h>
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IEquipmentIterator.h>
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/core/model/IWeatherIterator.h>
