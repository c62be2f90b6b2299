#pragma once
#include <array>
#include <memory>
#include <tuple>
#include <unordered_set>
#include <vector>

#include <tessaline/core/model/ICrewMember.h>
#include <tessaline/core/model/IEquipment.h>
#include <tessaline/core/model/IWeather.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/text/SharedText.h>
#include <tessaline/core/text/StringBuilder.h>
#include <tessaline/platform/automation/Dictionary.h>
#include <tessaline/readers/entities/QJCrossSection.h>
#include <tessaline/readers/entities/QJEquipment.h>
#include <tessaline/readers/entities/QJGage.h>
#include <tessaline/readers/entities/QJMiscShotPoint.h>
#include <tessaline/readers/entities/QJProfileCenterline.h>
#include <tessaline/readers/entities/QJSurveyArea.h>
#include <tessaline/readers/entities/QJSurveyPoint.h>
#include <tessaline/readers/entities/QJVerticalControl.h>
#include <tessaline/readers/entities/QJWeather.h>
#include <tessaline/readers/lookup/CodeDictionary.h>
#include <tessaline/readers/lookup/PointCodes.h>
#include <tessaline/readers/qj/QJDistinctList.h>
#include <tessaline/readers/traverse/ZKVTraversePointIterator.h>

namespace tesl {

// What QJWeather::Equals compares: the six weather texts and the time stamp.
using WeatherKey = std::tuple<Text, Text, Text, Text, Text, Text, Date>;
// What QJEquipment::Equals compares: its four texts.
using EquipmentKey = std::array<Text, 4>;

using WeatherList = DistinctList<IWeather, WeatherKey>;
using EquipmentList = DistinctList<IEquipment, EquipmentKey>;

// Everything a QJ reader builds while it reads a file: the survey's values and lists, the
// context that stamps new objects, and the open and pending objects. A new state is the state
// a reader starts each file from.
struct QJSurveyState {
    // Survey values, from the header and the benchmark records.
    Text version = "QJ06";
    Text jobNumber;
    Text originalFileName;
    Text contractor;
    Text surveyOrder;
    Text horizontalDatum;
    Text units;
    Text projection;
    Text location;
    Text fieldBook;
    Text pageNumber;
    Text parishName;
    Text quadName;
    Text contractNumber;
    Text horizontalEpoch;
    Text horizontalAccuracyClass;
    Text epoch;
    Text verticalDatum;
    Text baselineFileName;
    StringBuilder title;
    StringBuilder comments;
    Double verticalAccuracy = UndefinedValue;
    Double horizontalAccuracy = UndefinedValue;
    Double combinedScaleFactor = 0.0;
    Date surveyDate = UndefinedDate;
    Date surveyEndDate{0.0};

    // The context every new feature, benchmark, gage and weather observation is stamped with;
    // the stamped objects share its texts.
    Date currentDate = UndefinedDate;
    SharedText currentFieldBook;
    SharedText currentPage;
    SharedText gageCode;
    Double verticalAdjustment = 0.0;
    Long latestWeatherLine = 0;

    // The open feature (at most one of the four) and the rings of the open area that a point
    // fell outside of: their remaining points are skipped.
    Ref<QJCrossSection> openCrossSection;
    Ref<QJProfileCenterline> openProfile;
    Ref<QJMiscShotPoint> openMiscShot;
    Ref<QJSurveyArea> openArea;
    bool holeRejected = false;
    bool islandRejected = false;
    // The point every data line is read into; the open feature keeps a clone of it, so one
    // object serves every line.
    Ref<QJSurveyPoint> linePoint = QJSurveyPoint::Create();

    // Descriptions collected from description records until a feature takes them.
    StringBuilder crossSectionDescription;
    StringBuilder profileDescription;
    StringBuilder miscDescription;
    // Set once a misc shot took the misc description: the next #M record starts a new one.
    bool miscDescriptionUsed = false;
    // The misc description as the shots take it, shared by every shot until the next #M record.
    SharedText miscShotDescription;

    Ref<QJVerticalControl> currentBenchmark;
    Ref<QJGage> currentGage;
    Ref<QJWeather> pendingWeather;
    Ref<QJEquipment> pendingEquipment;
    StringBuilder equipmentDescription;

    // The survey's lists, in the order their items were declared or committed.
    std::vector<Ref<QJCrossSection>> crossSections;
    std::vector<Ref<QJProfileCenterline>> profiles;
    std::vector<Ref<QJMiscShotPoint>> miscShots;
    std::vector<Ref<QJSurveyArea>> areas;
    EquipmentList equipment;
    WeatherList weather;
    std::shared_ptr<std::vector<Ref<ICrewMember>>> crew = std::make_shared<std::vector<Ref<ICrewMember>>>();
    // The crew members' names as the crew compares them, ignoring case.
    std::unordered_set<Text> crewNames;
    // Benchmarks by name, gage readings by name, time and water surface elevation; both exact.
    Dictionary<Ref<QJVerticalControl>> benchmarks;
    Dictionary<Ref<QJGage>> gages;
    std::shared_ptr<TraversePointList> baselinePoints = std::make_shared<TraversePointList>();

    // The custom point codes of the survey file's folder.
    CodeDictionary codes;
    // The codes the points have used, each with its description.
    PointCodes pointCodes;
};

}  // namespace tesl
