// Opens the input as a dataset through the data source and fetches every class it lists,
// row by row, and the dataset's extent. The input's second file, when given, is the survey
// file's extension ("qj" without one), so every format serves.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <tessaline/core/files/SurveyFileTypes.h>
#include <tessaline/datasource/SvyDatasetHelper.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/geodatabase/IPlugInCursorHelper.h>
#include <tessaline/platform/geodatabase/RowBuffer.h>
#include "fuzz/support/Check.h"
#include "fuzz/support/FreshState.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/ScratchFiles.h"

namespace tesl::fuzz {
namespace {

Variant EveryField(const Ref<IFields>& fields) {
    std::vector<Variant> wanted(static_cast<std::size_t>(fields->FieldCount()), Variant(Long{0}));
    return VariantArray(vbLong, 0, std::move(wanted));
}

// Every row of the class: the cursor stands on the first and raises past the last.
void FetchEveryRow(SvyDatasetHelper& dataset, Long classIndex) {
    const Ref<IFields> fields = dataset.Fields(classIndex);
    if (!fields) return;
    const Ref<IPlugInCursorHelper> cursor = dataset.FetchAll(classIndex, "", EveryField(fields));
    // A class without a cursor of its own answers none.
    if (!cursor) return;
    const Ref<RowBuffer> row = RowBuffer::Create(fields);
    try {
        while (!cursor->IsFinished()) {
            cursor->QueryValues(row);
            cursor->NextRecord();
        }
    } catch (const ComError&) {
    }
}

void FetchEveryClass(const std::uint8_t* data, std::size_t size) {
    const std::vector<Text> files = SplitFiles(data, size);
    const ScratchFiles& scratch = ScratchFiles::Instance();
    scratch.Clear();
    StartFreshState();
    const std::optional<Text> surveyName = SurveyFileName(files, 1);
    if (!surveyName) return;
    const Text& name = *surveyName;
    scratch.Write(name, files[0]);
    const Ref<SvyDatasetHelper> dataset = SvyDatasetHelper::Create();
    dataset->put_WorkspacePath(scratch.Folder());
    dataset->put_DatasetName(name);
    dataset->put_SurveyType(IsValidTraverseFile(name) ? TYPE_SURVEY_TRAVERSE : TYPE_SURVEY);
    const Long classes = dataset->ClassCount();
    for (Long index = 0; index < classes; ++index) FetchEveryRow(*dataset, index);
    dataset->Bounds();
}

}  // namespace
}  // namespace tesl::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tesl::fuzz::FetchEveryClass(data, size);
    return 0;
}
