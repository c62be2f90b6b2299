#include <tessaline/core/model/IAreaRing.h>
#include <tessaline/core/model/IAreaRingIterator.h>
#include <tessaline/core/model/ICrewMember.h>
#include <tessaline/core/model/ICrewMemberIterator.h>
#include <tessaline/core/model/ICrossSection.h>
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IEquipment.h>
#include <tessaline/core/model/IEquipmentIterator.h>
#include <tessaline/core/model/IGage.h>
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IMiscShotPoint.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IMonitor.h>
#include <tessaline/core/model/IProfileCenterline.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ISurveyArea.h>
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/core/model/ISurveyError.h>
#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/core/model/ISurveyPoint.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/core/model/ITraversePointIterator.h>
#include <tessaline/core/model/IVerticalControl.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/core/model/IWeather.h>
#include <tessaline/core/model/IWeatherIterator.h>
#include <tessaline/core/model/ModelGuids.h>
#include <tessaline/platform/automation/DispatchAdaptors.h>

namespace tesl {
namespace {

// Every model interface, callable by member name. An object handed on as a plain Variant is
// used through the first of these it implements, so a survey or traverse reader is seen as
// its survey or traverse before its monitor.
const DispatchRegistration interfaceRegistrations[] = {
    DispatchRegistration{MakeDispatch<
        ISurvey, &ISurvey::JobNumber, &ISurvey::Title, &ISurvey::Comments, &ISurvey::OriginalFileName,
        &ISurvey::Contractor, &ISurvey::HorizontalDatum, &ISurvey::VerticalDatum, &ISurvey::Epoch, &ISurvey::Location,
        &ISurvey::SurveyOrder, &ISurvey::CrossSections, &ISurvey::ProfileCenterlines, &ISurvey::SurveyDate,
        &ISurvey::SurveyStartDate, &ISurvey::SurveyEndDate, &ISurvey::MiscShotPoints, &ISurvey::Areas, &ISurvey::Units,
        &ISurvey::Projection, &ISurvey::VerticalControls, &ISurvey::Gages, &ISurvey::Errors, &ISurvey::FieldBook,
        &ISurvey::PageNumber, &ISurvey::CrewMembers, &ISurvey::Equipment, &ISurvey::Weather, &ISurvey::Baseline,
        &ISurvey::BaselineFileName, &ISurvey::CombinedScaleFactor, &ISurvey::version, &ISurvey::HorizontalEpoch,
        &ISurvey::HorizontalAccuracyClass, &ISurvey::VerticalAccuracy, &ISurvey::ParishName, &ISurvey::ContractNumber,
        &ISurvey::HorizontalAccuracy, &ISurvey::VerticalAccuracyClass, &ISurvey::QuadName, &ISurvey::GetCustomCode,
        &ISurvey::HasCustomCode>("ISurvey", guids::IID_ISurvey)},
    DispatchRegistration{
        MakeDispatch<ICrossSection, &ICrossSection::Points, &ICrossSection::StartX, &ICrossSection::StartY,
                     &ICrossSection::StopX, &ICrossSection::StopY, &ICrossSection::Station, &ICrossSection::RangeName,
                     &ICrossSection::AltName, &ICrossSection::Benchmark, &ICrossSection::Gage,
                     &ICrossSection::FieldBook, &ICrossSection::PageNumber, &ICrossSection::WaterSurfaceElevation,
                     &ICrossSection::WaterSurfaceTime, &ICrossSection::SurveyDate, &ICrossSection::Description,
                     &ICrossSection::GridAzimuth, &ICrossSection::GeodeticAzimuth, &ICrossSection::BaselineIntersectX,
                     &ICrossSection::BaselineIntersectY>("ICrossSection", guids::IID_ICrossSection)},
    DispatchRegistration{
        MakeDispatch<IProfileCenterline, &IProfileCenterline::Points, &IProfileCenterline::StartX,
                     &IProfileCenterline::StartY, &IProfileCenterline::Station, &IProfileCenterline::AltName,
                     &IProfileCenterline::Benchmark, &IProfileCenterline::Gage, &IProfileCenterline::FieldBook,
                     &IProfileCenterline::PageNumber, &IProfileCenterline::WaterSurfaceElevation,
                     &IProfileCenterline::WaterSurfaceTime, &IProfileCenterline::SurveyDate,
                     &IProfileCenterline::Description>("IProfileCenterline", guids::IID_IProfileCenterline)},
    DispatchRegistration{
        MakeDispatch<IMiscShotPoint, &IMiscShotPoint::Point, &IMiscShotPoint::Description, &IMiscShotPoint::Benchmark,
                     &IMiscShotPoint::FieldBook, &IMiscShotPoint::PageNumber, &IMiscShotPoint::SurveyDate,
                     &IMiscShotPoint::Gage, &IMiscShotPoint::WaterSurfaceElevation, &IMiscShotPoint::WaterSurfaceTime>(
            "IMiscShotPoint", guids::IID_IMiscShotPoint)},
    DispatchRegistration{
        MakeDispatch<ISurveyPoint, &ISurveyPoint::X, &ISurveyPoint::Y, &ISurveyPoint::Z, &ISurveyPoint::Code,
                     &ISurveyPoint::CodeDescription, &ISurveyPoint::Id, &ISurveyPoint::VerticalAdjustment,
                     &ISurveyPoint::Station, &ISurveyPoint::PointTag, &ISurveyPoint::LateralOffset,
                     &ISurveyPoint::BaselineOffset>("ISurveyPoint", guids::IID_ISurveyPoint)},
    DispatchRegistration{
        MakeDispatch<IVerticalControl, &IVerticalControl::Name, &IVerticalControl::Northing, &IVerticalControl::Easting,
                     &IVerticalControl::DocumentedElevation, &IVerticalControl::VerticalDatum, &IVerticalControl::Epoch,
                     &IVerticalControl::Condition, &IVerticalControl::MeasuredElevation, &IVerticalControl::PID,
                     &IVerticalControl::Description, &IVerticalControl::IsPermanent, &IVerticalControl::Adjustment,
                     &IVerticalControl::SurveyDate, &IVerticalControl::FieldBook, &IVerticalControl::PageNumber,
                     &IVerticalControl::LocalMeanSeaLevelRelationship, &IVerticalControl::MeanLowerLowWaterRelationship,
                     &IVerticalControl::NationalTidalDatumEpoch>("IVerticalControl", guids::IID_IVerticalControl)},
    DispatchRegistration{
        MakeDispatch<IGage, &IGage::WaterSurfaceElevation, &IGage::Name, &IGage::Northing, &IGage::Easting,
                     &IGage::Code, &IGage::MeasurementDate, &IGage::LocalMeanSeaLevelReference,
                     &IGage::MeanLowerLowWaterReference, &IGage::Description, &IGage::FieldBook, &IGage::PageNumber,
                     &IGage::Benchmark>("IGage", guids::IID_IGage)},
    DispatchRegistration{
        MakeDispatch<ISurveyArea, &ISurveyArea::AreaRing, &ISurveyArea::AltName, &ISurveyArea::Benchmark,
                     &ISurveyArea::FieldBook, &ISurveyArea::PageNumber, &ISurveyArea::SurveyDate,
                     &ISurveyArea::Description, &ISurveyArea::Gage, &ISurveyArea::WaterSurfaceElevation,
                     &ISurveyArea::WaterSurfaceTime>("ISurveyArea", guids::IID_ISurveyArea)},
    DispatchRegistration{MakeDispatch<IAreaRing, &IAreaRing::SurveyPoints, &IAreaRing::InternalRings>(
        "IAreaRing", guids::IID_IAreaRing)},
    DispatchRegistration{
        MakeDispatch<IWeather, &IWeather::Temperature, &IWeather::Pressure, &IWeather::Humidity,
                     &IWeather::CloudConditions, &IWeather::WindSpeed, &IWeather::WindDirection, &IWeather::TimeStamp,
                     &IWeather::FieldBook, &IWeather::PageNumber>("IWeather", guids::IID_IWeather)},
    DispatchRegistration{
        MakeDispatch<IEquipment, &IEquipment::Instrument, &IEquipment::SerialNumber, &IEquipment::Model,
                     &IEquipment::Description>("IEquipment", guids::IID_IEquipment)},
    DispatchRegistration{
        MakeDispatch<ICrewMember, &ICrewMember::Name, &ICrewMember::Assignment>("ICrewMember", guids::IID_ICrewMember)},
    DispatchRegistration{
        MakeDispatch<ITraverse, &ITraverse::JobNumber, &ITraverse::OriginalFileName, &ITraverse::HorizontalDatum,
                     &ITraverse::HorizontalEpoch, &ITraverse::HorizontalAccuracy, &ITraverse::HorizontalAccuracyClass,
                     &ITraverse::TraverseDate, &ITraverse::FieldBook, &ITraverse::PageNumber, &ITraverse::Title,
                     &ITraverse::Projection, &ITraverse::Units, &ITraverse::TraversePoints, &ITraverse::Errors,
                     &ITraverse::Comments>("ITraverse", guids::IID_ITraverse)},
    DispatchRegistration{
        MakeDispatch<
            ITraversePoint, &ITraversePoint::TraversePointId, &ITraversePoint::AdjustedAngle,
            &ITraversePoint::AdjustedDistance, &ITraversePoint::BackGeodeticAzimuth, &ITraversePoint::ScaleFactor,
            &ITraversePoint::Convergence, &ITraversePoint::Latitude, &ITraversePoint::Longitude,
            &ITraversePoint::Northing, &ITraversePoint::Easting, &ITraversePoint::Station, &ITraversePoint::StationName,
            &ITraversePoint::AltName, &ITraversePoint::MeasuredAngle, &ITraversePoint::MeasuredDistance,
            &ITraversePoint::ForwardGeodeticAzimuth, &ITraversePoint::PlaneDistance, &ITraversePoint::PlaneAzimuth>(
            "ITraversePoint", guids::IID_ITraversePoint)},
    DispatchRegistration{
        MakeDispatch<ISurveyError, &ISurveyError::Filename, &ISurveyError::LineNumber, &ISurveyError::Description,
                     &ISurveyError::ToString, &ISurveyError::severity>("ISurveyError", guids::IID_ISurveyError)},
    DispatchRegistration{
        MakeDispatch<ISurveyErrorQueue, &ISurveyErrorQueue::IsEmpty, &ISurveyErrorQueue::Push, &ISurveyErrorQueue::Pop>(
            "ISurveyErrorQueue", guids::IID_ISurveyErrorQueue)},
    DispatchRegistration{MakeDispatch<IMonitor, &IMonitor::Filename, &IMonitor::LineNumber, &IMonitor::put_LineNumber,
                                      &IMonitor::AppendError, &IMonitor::errorQueue>("IMonitor", guids::IID_IMonitor)},
    DispatchRegistration{
        MakeDispatch<ICrossSectionIterator, &ICrossSectionIterator::Initialize, &ICrossSectionIterator::GetNext,
                     &ICrossSectionIterator::GetItem, &ICrossSectionIterator::Size>("ICrossSectionIterator",
                                                                                    guids::IID_ICrossSectionIterator)},
    DispatchRegistration{MakeDispatch<IProfileCenterlineIterator, &IProfileCenterlineIterator::Initialize,
                                      &IProfileCenterlineIterator::GetNext, &IProfileCenterlineIterator::GetItem,
                                      &IProfileCenterlineIterator::Size>("IProfileCenterlineIterator",
                                                                         guids::IID_IProfileCenterlineIterator)},
    DispatchRegistration{
        MakeDispatch<IMiscShotPointIterator, &IMiscShotPointIterator::Initialize, &IMiscShotPointIterator::GetNext,
                     &IMiscShotPointIterator::GetItem, &IMiscShotPointIterator::Size>(
            "IMiscShotPointIterator", guids::IID_IMiscShotPointIterator)},
    DispatchRegistration{
        MakeDispatch<ISurveyPointIterator, &ISurveyPointIterator::Initialize, &ISurveyPointIterator::GetNext,
                     &ISurveyPointIterator::GetItem, &ISurveyPointIterator::Size>("ISurveyPointIterator",
                                                                                  guids::IID_ISurveyPointIterator)},
    DispatchRegistration{
        MakeDispatch<IVerticalControlIterator, &IVerticalControlIterator::Initialize,
                     &IVerticalControlIterator::GetNext, &IVerticalControlIterator::GetItem,
                     &IVerticalControlIterator::Size>("IVerticalControlIterator", guids::IID_IVerticalControlIterator)},
    DispatchRegistration{
        MakeDispatch<IGageIterator, &IGageIterator::Initialize, &IGageIterator::GetNext, &IGageIterator::GetItem,
                     &IGageIterator::Size>("IGageIterator", guids::IID_IGageIterator)},
    DispatchRegistration{
        MakeDispatch<ISurveyAreaIterator, &ISurveyAreaIterator::Initialize, &ISurveyAreaIterator::GetNext,
                     &ISurveyAreaIterator::GetItem, &ISurveyAreaIterator::Size>("ISurveyAreaIterator",
                                                                                guids::IID_ISurveyAreaIterator)},
    DispatchRegistration{MakeDispatch<IAreaRingIterator, &IAreaRingIterator::Initialize, &IAreaRingIterator::GetNext,
                                      &IAreaRingIterator::GetItem, &IAreaRingIterator::Size>(
        "IAreaRingIterator", guids::IID_IAreaRingIterator)},
    DispatchRegistration{
        MakeDispatch<ITraversePointIterator, &ITraversePointIterator::Initialize, &ITraversePointIterator::GetNext,
                     &ITraversePointIterator::GetItem, &ITraversePointIterator::Size>(
            "ITraversePointIterator", guids::IID_ITraversePointIterator)},
    DispatchRegistration{MakeDispatch<IEquipmentIterator, &IEquipmentIterator::Initialize, &IEquipmentIterator::GetNext,
                                      &IEquipmentIterator::Size, &IEquipmentIterator::GetItem>(
        "IEquipmentIterator", guids::IID_IEquipmentIterator)},
    DispatchRegistration{
        MakeDispatch<ICrewMemberIterator, &ICrewMemberIterator::Initialize, &ICrewMemberIterator::GetNext,
                     &ICrewMemberIterator::Size, &ICrewMemberIterator::GetItem>("ICrewMemberIterator",
                                                                                guids::IID_ICrewMemberIterator)},
    DispatchRegistration{MakeDispatch<IWeatherIterator, &IWeatherIterator::Initialize, &IWeatherIterator::GetNext,
                                      &IWeatherIterator::Size, &IWeatherIterator::GetItem>(
        "IWeatherIterator", guids::IID_IWeatherIterator)},
};

}  // namespace
}  // namespace tesl
