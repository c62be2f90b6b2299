/*
 * Holds the identifiers of the survey model as text in one place, so that the class entries and
 * the dispatch tables draw on the same values. ModelClassEntries.cpp parses the CLSID_ texts into
 * class entries, and ModelDispatch.cpp passes the IID_ texts to MakeDispatch. Being constexpr, the
 * constants are ready before any start-up code runs, so the registration arrays can use them
 * whatever order the files are initialised in.
 */
#pragma once
#include <string_view>

namespace tesl::guids {

// Identifiers of the survey model: fixed once, never changed between releases.
// For each interface: the interface identifier (IID_) and its class entry (CLSID_).

inline constexpr std::string_view IID_ISurvey = "{5A2E2286-0367-4DFD-8257-E97211C4341D}";
// An interface and its class entry have different identifiers, and both constants are string_view,
// so the compiler cannot notice an IID_ used where a CLSID_ belongs. The prefix is the only guard.
inline constexpr std::string_view CLSID_ISurvey = "{587834C5-DD44-46AC-B7AF-A444F6609329}";
// A new interface needs a pair here, an InterfaceEntry line in ModelClassEntries.cpp and a
// MakeDispatch entry in ModelDispatch.cpp. When a line is copied to start the pair, give it a
// fresh identifier, since two interfaces with the same one could not be told apart by it.
inline constexpr std::string_view IID_ICrossSection = "{98152AEB-707D-4343-B7E0-05ACF65E055D}";
inline constexpr std::string_view CLSID_ICrossSection = "{F2D406BC-21CE-4F9A-9EA0-59339E577298}";
inline constexpr std::string_view IID_IProfileCenterline = "{8E70F077-15E8-4A94-A5D6-52B60EB72059}";
inline constexpr std::string_view CLSID_IProfileCenterline = "{7E8DD05A-8779-40AC-96E1-4D7E5203C31F}";
inline constexpr std::string_view IID_IMiscShotPoint = "{75A8359D-F005-4942-A19D-685BCFF80089}";
inline constexpr std::string_view CLSID_IMiscShotPoint = "{E8410777-C770-4831-8730-9851DC5B343F}";
inline constexpr std::string_view IID_ISurveyPoint = "{F43CC2B0-D153-4BC3-8842-5FA4C9DAD284}";
inline constexpr std::string_view CLSID_ISurveyPoint = "{88EE992E-F940-4F48-A2C3-79C1BD062BFF}";
inline constexpr std::string_view IID_IVerticalControl = "{EC23E90F-CEA4-4F42-B3F0-9FA2FCF34EE1}";
inline constexpr std::string_view CLSID_IVerticalControl = "{4B820EAA-F7E2-4B93-B555-BF9077880E13}";
inline constexpr std::string_view IID_IGage = "{9B63E1C9-4FF3-4624-8A69-FBEA88211AA8}";
inline constexpr std::string_view CLSID_IGage = "{45F2AC85-24E8-4B87-9B95-99ECE35D7395}";
inline constexpr std::string_view IID_ISurveyArea = "{FDDB98D6-291D-43C9-80DB-AD6E7F4099CA}";
inline constexpr std::string_view CLSID_ISurveyArea = "{B620F9E9-BFAA-45B3-A206-380F9749BADB}";
// The order of the constants has no effect, because they are used by name; the order that matters
// is that of the dispatch registrations.
inline constexpr std::string_view IID_IAreaRing = "{07C091BD-830B-400D-B350-74657313BB00}";
inline constexpr std::string_view CLSID_IAreaRing = "{7AF63E4C-D461-432B-84FB-9B986C82E428}";
inline constexpr std::string_view IID_IWeather = "{AD7C81CC-B045-404F-AF9A-15CFB95015F9}";
inline constexpr std::string_view CLSID_IWeather = "{939A33AA-6ABB-4A1E-9DEE-9FCB1118463F}";
inline constexpr std::string_view IID_IEquipment = "{11071F5B-7955-4BBA-A310-71F45BB0E35D}";
inline constexpr std::string_view CLSID_IEquipment = "{DA1AA49A-740C-498B-BF1F-00798871FF8E}";
inline constexpr std::string_view IID_ICrewMember = "{34FBFF77-6BDC-492A-9710-0507A67A8E78}";
inline constexpr std::string_view CLSID_ICrewMember = "{D4C38C26-A77A-4721-BDDD-1E0D13D96F83}";
inline constexpr std::string_view IID_ITraverse = "{E19BD759-507C-432A-B2D5-E01ECD05712D}";
inline constexpr std::string_view CLSID_ITraverse = "{D35A8E73-000D-4B14-B670-D501B3DCFA9F}";
inline constexpr std::string_view IID_ITraversePoint = "{B6973109-E0DD-413C-A04B-D1A6B42937D3}";
inline constexpr std::string_view CLSID_ITraversePoint = "{7D09194A-69CB-4A63-9D9E-25214C1A47CC}";
inline constexpr std::string_view IID_ISurveyError = "{D9AF6BAF-7E5F-4714-9532-134569F38421}";
inline constexpr std::string_view CLSID_ISurveyError = "{F3B5B2CE-5D17-458D-8044-CE1393EDF948}";
inline constexpr std::string_view IID_ISurveyErrorQueue = "{70CB69ED-F2D9-46D2-ABCC-3E3B48E83D3E}";
inline constexpr std::string_view CLSID_ISurveyErrorQueue = "{C9034818-EE9A-474B-B7CE-26181072847D}";
// IMonitor has a dispatch entry like the other interfaces, but its class identifier is absent from
// the list in ModelClassEntries.cpp, because the monitor's entry is creatable and is listed with
// its implementing class.
inline constexpr std::string_view IID_IMonitor = "{7F26DD70-C0E7-4A50-8FBE-ABE25D059585}";
inline constexpr std::string_view CLSID_IMonitor = "{16E7FFAF-CA49-4A9C-8D9A-92D678414B2E}";
// Each iterator has its own pair, even though the iterators share the member names Initialize,
// GetNext, GetItem and Size, because each returns a different element type.
inline constexpr std::string_view IID_ICrossSectionIterator = "{06C84ABF-0EA5-4209-B348-FFCC58EA7812}";
inline constexpr std::string_view CLSID_ICrossSectionIterator = "{9221A21B-3834-4DC2-9F9C-5B33B2A41C84}";
inline constexpr std::string_view IID_IProfileCenterlineIterator = "{BA4D088A-6658-4602-BCE9-7942C4B81485}";
inline constexpr std::string_view CLSID_IProfileCenterlineIterator = "{CCA51586-05F9-42FE-9E48-FE27D1BDF5C1}";
inline constexpr std::string_view IID_IMiscShotPointIterator = "{907840A5-9F7B-468A-B39C-DFB853CAFB58}";
inline constexpr std::string_view CLSID_IMiscShotPointIterator = "{E4E3CC03-6F74-46ED-B57D-ABD9C2B9F47A}";
inline constexpr std::string_view IID_ISurveyPointIterator = "{2187E5EC-3EFE-47F9-89B1-53F47C9F5850}";
inline constexpr std::string_view CLSID_ISurveyPointIterator = "{A619BABC-A513-4409-A60F-0E1495C26393}";
inline constexpr std::string_view IID_IVerticalControlIterator = "{015EDACC-ACCD-4613-966F-72A6FD9FC8A5}";
inline constexpr std::string_view CLSID_IVerticalControlIterator = "{787761C3-C998-4640-8BAE-CAB173FD3150}";
inline constexpr std::string_view IID_IGageIterator = "{22EE474E-8A9A-4472-823A-D2F0ECD25634}";
inline constexpr std::string_view CLSID_IGageIterator = "{E303846E-0B5F-4FC8-9EB6-6B87B0F56FED}";
inline constexpr std::string_view IID_ISurveyAreaIterator = "{4C678A94-3547-416B-AFAA-909B4DAFE4CD}";
inline constexpr std::string_view CLSID_ISurveyAreaIterator = "{852504D1-0BDC-48F7-8661-6FBA20819C99}";
inline constexpr std::string_view IID_IAreaRingIterator = "{69974FE5-37DA-4387-9CB2-8480304EB454}";
inline constexpr std::string_view CLSID_IAreaRingIterator = "{393E6E24-013F-41F1-BDD4-01320D3087AF}";
inline constexpr std::string_view IID_ITraversePointIterator = "{E634A960-A956-4B95-B48D-92FF6C8EB50B}";
inline constexpr std::string_view CLSID_ITraversePointIterator = "{54A3C3E0-2359-4120-8EEE-881CCED48118}";
inline constexpr std::string_view IID_IEquipmentIterator = "{AFFC4F68-F645-41A6-B77A-AA04068B3799}";
inline constexpr std::string_view CLSID_IEquipmentIterator = "{0D55BDA0-93FD-4457-8644-6B7C15E802EE}";
inline constexpr std::string_view IID_ICrewMemberIterator = "{605B7955-2D84-44F5-9D6A-C2839E988C1F}";
inline constexpr std::string_view CLSID_ICrewMemberIterator = "{51FDC997-384C-4DEE-8178-57EF83F0E8D7}";
inline constexpr std::string_view IID_IWeatherIterator = "{5447129F-7488-409E-AB08-BDC41B11E2F3}";
inline constexpr std::string_view CLSID_IWeatherIterator = "{32F79950-6B81-4F23-8924-C9DE6F0E5511}";
// This identifier stands alone with a third prefix: it has no IID_ or CLSID_ partner, so it does
// not belong in the interface lists that use the pairs above.
inline constexpr std::string_view ENUM_SurveyTypeCode = "{14C9E8A4-7DC8-4BC8-8802-4A2FF801A5DD}";

}  // namespace tesl::guids
