/*
 * Copies the properties of a survey or a traverse into an XML metadata document, each value under
 * a fixed element path. The two public functions each wrap a MetadataWriter around the property
 * set and run inside guarded, so an error in one step ends the steps after it. A survey also has
 * repeated groups (benchmarks, gages, equipment, crew, weather), each written by its own helper; a
 * traverse has only single values. Both share the helpers for the datum.
 */
#include <tessaline/datasource/metadata/MetadataBuilders.h>

#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/datasource/metadata/MetadataDates.h>
#include <tessaline/datasource/metadata/MetadataWriter.h>
#include <tessaline/readers/lookup/DomainLookup.h>

namespace tesl {
namespace {

// Describes an entry point to guarded, so that an error is reported in a dialog under the name of
// the public function that was running.
Procedure Proc(const char* name) { return {name, "SurveyUtilities", TopLevel, DisplayErrorDialog}; }

// The looked-up horizontal datum, followed by the epoch in parentheses when there is one.
Text DatumText(const Text& horizontalDatum, const Text& horizontalEpoch) {
    Text datum = LookupDomain("HORIZONTAL_DATUM", horizontalDatum);
    // With the looked-up datum "NAD 83" and the epoch "2007.00" the result is "NAD 83 (2007.00)";
    // with an empty epoch it stays "NAD 83", without empty parentheses.
    if (!horizontalEpoch.empty()) datum += " (" + horizontalEpoch + ")";
    return datum;
}

// The same datum goes to two places, once behind the grid system's name and once alone, so both
// change together.
void WriteDatum(MetadataWriter& out, const Text& datum) {
    out.WriteText("spref/horizsys/planar/gridsys/gridsysn", "State Plane Coordinate System " + datum);
    out.WriteText("spref/horizsys/geodetic/horizdn", datum);
}

void WriteBenchmarks(MetadataWriter& out, ISurvey& survey) {
    const Ref<IVerticalControlIterator> benchmarks = survey.VerticalControls();
    // A survey without a benchmark iterator leaves the group as the document has it. An iterator
    // that is present but empty still reaches StartGroup.
    if (!benchmarks) return;
    out.StartGroup("pelux/vertcntl", "permbm");
    // This walk rewinds its iterator first, so it covers all the benchmarks even if the iterator
    // was used before.
    benchmarks->Initialize();
    for (Ref<IVerticalControl> mark = benchmarks->GetNext(); mark; mark = benchmarks->GetNext()) {
        // NextEntry comes before the Field calls, so that the paths they build belong to this
        // benchmark and not to the previous one.
        out.NextEntry();
        out.WriteText(out.Field("name"), mark->Name());
        out.WriteText(out.Field("status"), mark->IsPermanent() ? "PBM" : "TBM");
        out.WriteText(out.Field("pid"), mark->PID());
        out.WriteText(out.Field("vdatum"), mark->VerticalDatum());
        out.WriteText(out.Field("epoch"), mark->Epoch());
        // The two elevations may be undefined and are then written empty; the adjustment below is
        // written as a number in every case.
        out.WriteNumberOrEmpty(out.Field("documentedelevation"), mark->DocumentedElevation());
        out.WriteNumberOrEmpty(out.Field("measuredelevation"), mark->MeasuredElevation());
        out.WriteNumber(out.Field("adjustment"), mark->Adjustment());
        out.WriteText(out.Field("descript"), mark->Description());
    }
}

// The gage group is written even without gages; its iterator is walked from where it stands.
void WriteGages(MetadataWriter& out, ISurvey& survey) {
    const Ref<IGageIterator> gages = survey.Gages();
    // No iterator fails here, before the document's gage readings are removed.
    IGageIterator& walk = *gages;
    out.StartGroup("pelux/gages", "gageread");
    for (Ref<IGage> gage = walk.GetNext(); gage; gage = walk.GetNext()) {
        out.NextEntry();
        out.WriteNumberOrEmpty(out.Field("wselevation"), gage->WaterSurfaceElevation());
        out.WriteText(out.Field("name"), gage->Name());
        out.WriteText(out.Field("id"), gage->Code());
        out.WriteNumberOrEmpty(out.Field("lmsl"), gage->LocalMeanSeaLevelReference());
        out.WriteNumberOrEmpty(out.Field("mllw"), gage->MeanLowerLowWaterReference());
        const Date measured = gage->MeasurementDate();
        // An undefined date is written as empty text, so the element is there for every gage; a
        // weather observation leaves its date out instead.
        out.WriteText(out.Field("date"), measured == UndefinedDate ? Text{} : FormatGeneralDate(measured));
        out.WriteText(out.Field("descript"), gage->Description());
    }
}

void WriteEquipment(MetadataWriter& out, ISurvey& survey) {
    const Ref<IEquipmentIterator> equipment = survey.Equipment();
    // The return comes before StartGroup, so a survey without equipment leaves the instruments
    // already in the document alone. Crew and weather follow the same rule.
    if (equipment->Size() <= 0) return;
    out.StartGroup("pelux/equip", "instrument");
    // There is no rewind here, so the walk begins where the iterator stands.
    for (Ref<IEquipment> item = equipment->GetNext(); item; item = equipment->GetNext()) {
        out.NextEntry();
        out.WriteText(out.Field("name"), item->Instrument());
        out.WriteText(out.Field("model"), item->Model());
        out.WriteText(out.Field("serial"), item->SerialNumber());
    }
}

void WriteCrew(MetadataWriter& out, ISurvey& survey) {
    const Ref<ICrewMemberIterator> crew = survey.CrewMembers();
    // Checked before the group is started, so an empty crew list does not touch the people already
    // recorded.
    if (crew->Size() <= 0) return;
    out.StartGroup("pelux/crew", "person");
    for (Ref<ICrewMember> member = crew->GetNext(); member; member = crew->GetNext()) {
        out.NextEntry();
        out.WriteText(out.Field("name"), member->Name());
    }
}

void WriteWeather(MetadataWriter& out, ISurvey& survey) {
    const Ref<IWeatherIterator> weather = survey.Weather();
    // The same check as for equipment and crew: with no observations, the group is not started.
    if (weather->Size() < 1) return;
    out.StartGroup("pelux/weather", "obs");
    for (Ref<IWeather> obs = weather->GetNext(); obs; obs = weather->GetNext()) {
        out.NextEntry();
        const Date stamp = obs->TimeStamp();
        // Only the date depends on the check; an observation with an undefined time still gets its
        // entry and its other values.
        if (stamp != UndefinedDate) out.WriteText(out.Field("datetime"), FormatShortDate(stamp));
        out.WriteText(out.Field("temperature"), obs->Temperature());
        out.WriteText(out.Field("humidity"), obs->Humidity());
        out.WriteText(out.Field("pressure"), obs->Pressure());
        out.WriteText(out.Field("cloud"), obs->CloudConditions());
        out.WriteText(out.Field("windspeed"), obs->WindSpeed());
        out.WriteText(out.Field("winddirection"), obs->WindDirection());
    }
}

}  // namespace

void SetMetadataValuesFromQJ(const Ref<IXmlPropertySet>& set, const Ref<ISurvey>& survey) {
    guarded(Proc("SetMetadataValuesFromQJ"), [&] {
        MetadataWriter out(set);
        // The survey is dereferenced inside guarded, so that a failure here is handled like one in
        // any later step.
        ISurvey& s = *survey;
        out.WriteText("idinfo/citation/citeinfo/title", s.OriginalFileName());
        out.WriteText("idinfo/citation/citeinfo/origin", s.Contractor());
        out.WriteText("idinfo/descript/supplinf", s.Comments());
        out.WriteText("spref/vertdef/altsys/altdatum", LookupDomain("VERTICAL_DATUM", s.VerticalDatum()));
        out.WriteText("spref/vertdef/altsys/altUnits", LookupDomain("UNITS", s.Units()));
        const Date surveyed = s.SurveyDate();
        // An undefined survey date leaves the publication date in the document as it was, rather
        // than writing a placeholder date over it.
        if (surveyed != UndefinedDate) out.WriteText("idinfo/citation/citeinfo/pubdate", FormatLongDate(surveyed));
        out.WriteText("idinfo/citation/serinfo/sername", s.Title());
        out.WriteText("idinfo/citation/serinfo/issue", s.JobNumber());
        out.WriteText("idinfo/citation/keywords/place/placekey", s.Location());
        out.WriteText("spref/horizsys/planar/mapproj/mapprojn", s.Projection());
        WriteDatum(out, DatumText(s.HorizontalDatum(), s.HorizontalEpoch()));
        // The projection is written twice in different forms: as the survey gives it under
        // mapprojn, and looked up in the PROJECTION domain here.
        out.WriteText("spref/horizsys/planar/gridsys/spcs/spcszone", LookupDomain("PROJECTION", s.Projection()));
        out.WriteText("spref/vertdef/depthsys/depthdn", s.Epoch());
        out.WriteText("spref/horizsys/planar/planci/plandu", LookupDomain("UNITS", s.Units()));

        // The groups come after the single values, so an error in a group finds those steps
        // already done; an error in the gages, for example, skips equipment, crew and weather.
        WriteBenchmarks(out, s);
        WriteGages(out, s);
        WriteEquipment(out, s);
        WriteCrew(out, s);
        WriteWeather(out, s);
    });
}

// Fills the subset of the survey's elements that a traverse can supply; title, origin, vertical
// datum and the repeated groups are not written.
void SetMetadataValuesFromTraverse(const Ref<IXmlPropertySet>& set, const Ref<ITraverse>& traverse) {
    guarded(Proc("SetMetadataValuesFromTraverse"), [&] {
        MetadataWriter out(set);
        ITraverse& t = *traverse;
        const Date traversed = t.TraverseDate();
        if (traversed != UndefinedDate) out.WriteText("idinfo/citation/citeinfo/pubdate", FormatLongDate(traversed));
        out.WriteText("idinfo/citation/serinfo/sername", t.Title());
        out.WriteText("idinfo/citation/serinfo/issue", t.FieldBook());
        out.WriteText("spref/horizsys/planar/mapproj/mapprojn", t.Projection());
        WriteDatum(out, DatumText(t.HorizontalDatum(), t.HorizontalEpoch()));
        // Projection and units go in as the traverse gives them, without the domain lookup used
        // for a survey; only the datum is looked up, in DatumText.
        out.WriteText("spref/horizsys/planar/gridsys/spcs/spcszone", t.Projection());
        out.WriteText("spref/horizsys/planar/planci/plandu", t.Units());
    });
}

}  // namespace tesl
