/*
 * Answers a host's questions about one survey file: which feature classes it holds, their names
 * and indices, where their object-id and shape fields stand, and its coordinate-system id. The
 * setters supply type, name and folder, and the first member that needs the survey opens it
 * through GetSurvey and keeps it. For a plain survey, GetIndexDicts turns the non-empty
 * collections into a catalogue that the class members consult. A traverse has two fixed classes,
 * so listing them needs no file access. The public class members build the catalogue first,
 * because Catalogue and FeatureClassAt only read it.
 */
#include <tessaline/datasource/SvyDatasetHelper.h>

#include <initializer_list>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/core/files/SurveyPath.h>
#include <tessaline/core/state/ScopedLogFileName.h>
#include <tessaline/datasource/DatasetHelperGuids.h>
#include <tessaline/datasource/DatasetHelperProcedure.h>
#include <tessaline/datasource/SurveyCoordinateSystem.h>
#include <tessaline/datasource/SurveyOpening.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/Guid.h>
#include <tessaline/platform/system/FilePaths.h>

namespace tesl {
namespace {

// Built during static initialisation, so the class is registered without a call from elsewhere.
// The factory makes a new object each time, and so each dataset has its own survey, catalogue and
// cached id.
const ClassRegistration registration({
    "Tesl.SvyDatasetHelper",
    Guid::Parse(guids::CLSID_SvyDatasetHelper),
    true,
    [] { return Ref<IObject>(SvyDatasetHelper::Create()); },
});

constexpr const char* kSource = "Tesl.SvyDatasetHelper";

}  // namespace

Ref<SvyDatasetHelper> SvyDatasetHelper::Create() { return MakeRef<SvyDatasetHelper>(); }

// Does not return, which lets a lambda that answers a value end in this call without a return
// statement.
void SvyDatasetHelper::Raise(const Text& description) { throw ComError(kErrOperationFailed, kSource, description); }

void SvyDatasetHelper::RaiseUnexpectedSurveyType() const {
    Raise("Unexpected survey type : " + FormatLong(surveyType_));
}

// Leaves a survey, catalogue or coordinate-system id already held as it is, so the type has to be
// set before the first member that reads the file.
void SvyDatasetHelper::put_SurveyType(const SurveyTypeCode& value) { surveyType_ = value; }

void SvyDatasetHelper::put_DatasetName(const Text& value) {
    guarded(DatasetHelperProcedure("Let DatasetName"), [&] {
        // The host's name becomes part of a path: it must stay inside the workspace folder.
        if (!IsPlainFileName(value)) Raise("Dataset name is not a plain file name : " + value);
        datasetName_ = value;
    });
}

void SvyDatasetHelper::put_WorkspacePath(const Text& value) { workspacePath_ = value; }

// Joined anew on each call, so it follows a rename at once. Code that needs the old path, as
// TakeName does, must take it before datasetName_ changes.
Text SvyDatasetHelper::SurveyPath() const { return JoinSurveyPath(workspacePath_, datasetName_); }

void SvyDatasetHelper::GetSurvey() {
    guarded(DatasetHelperProcedure("GetSurvey"), [&] {
        if (loadFailed_) return;
        switch (surveyType_) {
            case TYPE_SURVEY:
                if (!survey_) {
                    // A failed opening raises here, which skips both assignments: survey_ stays
                    // empty, loadFailed_ stays false, and the next call tries again.
                    survey_ = GetSurveyFile(SurveyPath());
                    loadFailed_ = !survey_;
                }
                return;
            case TYPE_SURVEY_TRAVERSE:
                if (!traverse_) {
                    // Unlike GetSurveyFile, this one reports its own failure and answers no
                    // object. The flag then stops later calls from opening the file and reporting
                    // the same failure again.
                    traverse_ = GetTraverseFile(SurveyPath());
                    loadFailed_ = !traverse_;
                }
                return;
        }
        RaiseUnexpectedSurveyType();
    });
}

void SvyDatasetHelper::GetIndexDicts() {
    guarded(Procedure{"GetIndexDicts", kDatasetHelperModule, RaiseAgain, DisplayMessageBox}, [&] {
        // The test goes by the file name, not by surveyType_. A catalogue that exists is kept even
        // when it is empty; TakeName resets it to have the names built again.
        if (IsValidTraverseFile(datasetName_) || AreIndexMapsInitialized()) return;
        // Made before the survey is read: a survey that fails to load leaves it empty.
        ClassCatalogue& catalogue = catalogue_.emplace();
        GetSurvey();
        // Adds all the classes of one collection or none. A survey with two areas and one gage,
        // and nothing else, gets three names: Areas, AreaPoints and Gages.
        const auto addWhenAny = [&](Long size, std::initializer_list<FeatureClass> classes) {
            if (size < 1) return;
            for (const FeatureClass featureClass : classes) catalogue.Add(ClassNameIn(datasetName_, featureClass));
        };
        addWhenAny(survey_->CrossSections()->Size(), {FeatureClass::CrossSections, FeatureClass::CrossSectionPoints});
        addWhenAny(survey_->ProfileCenterlines()->Size(), {FeatureClass::Profiles, FeatureClass::ProfilePoints});
        addWhenAny(survey_->Areas()->Size(), {FeatureClass::Areas, FeatureClass::AreaPoints});
        addWhenAny(survey_->MiscShotPoints()->Size(), {FeatureClass::MiscellaneousShotPoints});
        addWhenAny(survey_->VerticalControls()->Size(), {FeatureClass::Benchmarks});
        addWhenAny(survey_->Gages()->Size(), {FeatureClass::Gages});
    });
}

const ClassCatalogue& SvyDatasetHelper::Catalogue() const {
    // Empty when the type says survey but the dataset name is that of a traverse file, since
    // GetIndexDicts then returns without building anything.
    if (!catalogue_) RaiseRuntimeError(ObjectNotSet);
    return *catalogue_;
}

Long SvyDatasetHelper::ClassCount() {
    return guarded(DatasetHelperProcedure("IPlugInDatasetHelper_ClassCount"), Long{0}, [&] {
        GetIndexDicts();
        switch (surveyType_) {
            case TYPE_SURVEY: return Catalogue().Count();
            // The two are Traverses at 0 and TraversePoints at 1. ClassName, ClassIndex and
            // FeatureClassAt repeat this numbering and must change together with it.
            case TYPE_SURVEY_TRAVERSE: return Long{2};
        }
        RaiseUnexpectedSurveyType();
    });
}

Text SvyDatasetHelper::ClassName(const Long& classIndex) {
    return guarded(DatasetHelperProcedure("IPlugInDatasetHelper_ClassName"), Text{}, [&] {
        GetIndexDicts();
        switch (surveyType_) {
            case TYPE_SURVEY: return Catalogue().NameOf(classIndex);
            case TYPE_SURVEY_TRAVERSE:
                if (classIndex == 0) return ClassNameIn(datasetName_, FeatureClass::Traverses);
                if (classIndex == 1) return ClassNameIn(datasetName_, FeatureClass::TraversePoints);
                Raise("Unexpected Class Index");
        }
        RaiseUnexpectedSurveyType();
    });
}

Long SvyDatasetHelper::ClassIndex(const Text& name) {
    return guarded(DatasetHelperProcedure("IPlugInDatasetHelper_ClassIndex"), Long{0}, [&] {
        GetIndexDicts();
        switch (surveyType_) {
            // The catalogue is searched with the name as given; the bare class word is compared
            // only in the traverse case below.
            case TYPE_SURVEY: return Catalogue().IndexOf(name);
            case TYPE_SURVEY_TRAVERSE:
                // The bare class word names the class as well as the full name.
                if (name == ClassNameIn(datasetName_, FeatureClass::Traverses) ||
                    name == ClassWord(FeatureClass::Traverses)) {
                    return Long{0};
                }
                if (name == ClassNameIn(datasetName_, FeatureClass::TraversePoints) ||
                    name == ClassWord(FeatureClass::TraversePoints)) {
                    return Long{1};
                }
                Raise("Unexpected Class Name");
        }
        RaiseUnexpectedSurveyType();
    });
}

Long SvyDatasetHelper::OIDFieldIndex(const Long& classIndex) {
    return guarded(DatasetHelperProcedure("IPlugInDatasetHelper_OIDFieldIndex"), Long{0}, [&] {
        // A negative index is refused before the survey is touched. Otherwise ClassCount may open
        // the file, and if it fails it answers 0, so that every index is refused here too.
        if (classIndex < 0 || classIndex >= ClassCount()) Raise("Unexpected Class Index");
        return Long{0};
    });
}

Long SvyDatasetHelper::ShapeFieldIndex(const Long& classIndex) {
    return guarded(DatasetHelperProcedure("IPlugInDatasetHelper_ShapeFieldIndex"), Long{0}, [&] {
        // Held in a variable because the message shows it as well: index 5 among 3 classes ends in
        // "5/3".
        const Long count = ClassCount();
        if (classIndex < 0 || classIndex >= count) {
            Raise("Unexpected Class Index" + FormatLong(classIndex) + "/" + FormatLong(count));
        }
        // Matches the field set that Fields builds: the object id at 0, the shape at 1, then the
        // attribute fields.
        return Long{1};
    });
}

// Expects GetIndexDicts to have run, as it builds nothing itself. An index without a class gives
// an empty result instead of an error, and the callers word their own message.
std::optional<FeatureClass> SvyDatasetHelper::FeatureClassAt(Long classIndex) {
    switch (surveyType_) {
        case TYPE_SURVEY: {
            const Text name = Catalogue().NameOf(classIndex);
            for (const FeatureClass featureClass : kSurveyClasses) {
                // Compares full names, which contain the dataset name, so the catalogue must have
                // been built under the present datasetName_. That is why a rename discards it.
                if (name == ClassNameIn(datasetName_, featureClass)) return featureClass;
            }
            return std::nullopt;
        }
        case TYPE_SURVEY_TRAVERSE:
            if (classIndex == 0) return FeatureClass::Traverses;
            if (classIndex == 1) return FeatureClass::TraversePoints;
            return std::nullopt;
    }
    RaiseUnexpectedSurveyType();
}

Long SvyDatasetHelper::GetCoordSysConst() {
    return guarded(DatasetHelperProcedure("GetCoordSysConst"), Long{0}, [&] {
        GetSurvey();
        // -1 means not looked up yet. An id of 0, for no match, is kept like any other, so the
        // lookup and the log entries it files are not repeated on each call.
        if (coordSysId_ == -1) {
            // What the lookups find is this dataset's problem, whichever file was opened last.
            const ScopedLogFileName thisFile(SurveyPath());
            if (survey_) {
                coordSysId_ = GetCoordinateSystemId(survey_->Projection(), survey_->HorizontalDatum(),
                                                    survey_->HorizontalEpoch(), survey_->Units());
            } else if (traverse_) {
                coordSysId_ = GetCoordinateSystemId(traverse_->Projection(), traverse_->HorizontalDatum(),
                                                    traverse_->HorizontalEpoch(), traverse_->Units());
            } else {
                coordSysId_ = 0;
            }
        }
        return coordSysId_;
    });
}

}  // namespace tesl
