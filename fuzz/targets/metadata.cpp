// Builds a dataset's metadata from the input's metadata file (none when empty), its survey
// file and that file's extension ("qj" when not given), saves it and builds it again: the
// overlay and the save must give back the same document, so that saving twice changes nothing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <tessaline/datasource/SvyWorkspaceHelper.h>
#include <tessaline/platform/system/IXmlPropertySet.h>
#include "fuzz/support/Check.h"
#include "fuzz/support/FreshState.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/ScratchFiles.h"

namespace tesl::fuzz {
namespace {

void OverlayAndSave(const std::uint8_t* data, std::size_t size) {
    const std::vector<Text> files = SplitFiles(data, size);
    const ScratchFiles& scratch = ScratchFiles::Instance();
    scratch.Clear();
    StartFreshState();
    const std::optional<Text> surveyName = SurveyFileName(files, 2);
    if (!surveyName) return;
    const Text& name = *surveyName;
    if (!files[0].empty()) scratch.Write(name + ".xml", files[0]);
    scratch.Write(name, files.size() > 1 ? files[1] : Text());
    const Ref<SvyWorkspaceHelper> workspace = SvyWorkspaceHelper::Create();
    workspace->put_WorkspacePath(scratch.Folder());

    const Ref<IXmlPropertySet> built = workspace->Metadata(name);
    if (!built) return;
    const Text document = built->GetXml();
    workspace->put_Metadata(name, built);
    const Ref<IXmlPropertySet> again = workspace->Metadata(name);
    Require(static_cast<bool>(again), "the saved metadata file does not load again");
    Require(again->GetXml() == document, "saving the metadata and building it again changes it");
}

}  // namespace
}  // namespace tesl::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tesl::fuzz::OverlayAndSave(data, size);
    return 0;
}
