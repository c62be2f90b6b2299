/*
 * Publishes the model interfaces by name while the program starts. InterfaceEntry turns a short
 * name and an identifier text into a class entry, and the array below wraps each result in a
 * ClassRegistration. Nothing refers to the array by name, so whatever effect it has comes from
 * constructing its elements.
 */
#include <string_view>

#include <tessaline/core/model/ModelGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Guid.h>

namespace tesl {
namespace {

// Each model interface is published with a class entry of its own name, which another
// program can look up but not create. The monitor's entry is creatable and is listed with
// the class that implements it.
ClassEntry InterfaceEntry(std::string_view name, std::string_view clsid) {
    // For "ISurvey" the entry is named "Tesl.ISurvey". The name becomes a Text first because a
    // string literal and a string_view cannot simply be added. The false marks the entry as one
    // that cannot be created, and the last field is left empty.
    return ClassEntry{"Tesl." + Text(name), Guid::Parse(clsid), false, {}};
}

// Name and identifier are both string_view, so a swapped or mismatched pair still compiles; check
// that each name matches its CLSID_ constant. All names in this file are local to it, so if it is
// linked from a static library, a linker may leave it out unless told to keep it.
const ClassRegistration registrations[] = {
    ClassRegistration{InterfaceEntry("ISurvey", guids::CLSID_ISurvey)},
    ClassRegistration{InterfaceEntry("ICrossSection", guids::CLSID_ICrossSection)},
    ClassRegistration{InterfaceEntry("IProfileCenterline", guids::CLSID_IProfileCenterline)},
    ClassRegistration{InterfaceEntry("IMiscShotPoint", guids::CLSID_IMiscShotPoint)},
    ClassRegistration{InterfaceEntry("ISurveyPoint", guids::CLSID_ISurveyPoint)},
    ClassRegistration{InterfaceEntry("IVerticalControl", guids::CLSID_IVerticalControl)},
    ClassRegistration{InterfaceEntry("IGage", guids::CLSID_IGage)},
    ClassRegistration{InterfaceEntry("ISurveyArea", guids::CLSID_ISurveyArea)},
    ClassRegistration{InterfaceEntry("IAreaRing", guids::CLSID_IAreaRing)},
    ClassRegistration{InterfaceEntry("IWeather", guids::CLSID_IWeather)},
    ClassRegistration{InterfaceEntry("IEquipment", guids::CLSID_IEquipment)},
    ClassRegistration{InterfaceEntry("ICrewMember", guids::CLSID_ICrewMember)},
    ClassRegistration{InterfaceEntry("ITraverse", guids::CLSID_ITraverse)},
    ClassRegistration{InterfaceEntry("ITraversePoint", guids::CLSID_ITraversePoint)},
    ClassRegistration{InterfaceEntry("ISurveyError", guids::CLSID_ISurveyError)},
    ClassRegistration{InterfaceEntry("ISurveyErrorQueue", guids::CLSID_ISurveyErrorQueue)},
    ClassRegistration{InterfaceEntry("ICrossSectionIterator", guids::CLSID_ICrossSectionIterator)},
    ClassRegistration{InterfaceEntry("IProfileCenterlineIterator", guids::CLSID_IProfileCenterlineIterator)},
    ClassRegistration{InterfaceEntry("IMiscShotPointIterator", guids::CLSID_IMiscShotPointIterator)},
    ClassRegistration{InterfaceEntry("ISurveyPointIterator", guids::CLSID_ISurveyPointIterator)},
    ClassRegistration{InterfaceEntry("IVerticalControlIterator", guids::CLSID_IVerticalControlIterator)},
    ClassRegistration{InterfaceEntry("IGageIterator", guids::CLSID_IGageIterator)},
    ClassRegistration{InterfaceEntry("ISurveyAreaIterator", guids::CLSID_ISurveyAreaIterator)},
    ClassRegistration{InterfaceEntry("IAreaRingIterator", guids::CLSID_IAreaRingIterator)},
    ClassRegistration{InterfaceEntry("ITraversePointIterator", guids::CLSID_ITraversePointIterator)},
    ClassRegistration{InterfaceEntry("IEquipmentIterator", guids::CLSID_IEquipmentIterator)},
    ClassRegistration{InterfaceEntry("ICrewMemberIterator", guids::CLSID_ICrewMemberIterator)},
    ClassRegistration{InterfaceEntry("IWeatherIterator", guids::CLSID_IWeatherIterator)},
};

}  // namespace
}  // namespace tesl
