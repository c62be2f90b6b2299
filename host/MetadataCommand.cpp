/*
 * Prints the XML of one dataset's metadata and, when asked to save, hands the same property set
 * back to the workspace, taking failures from the reports filed during each call.
 */
#include <tessaline/host/MetadataCommand.h>

#include <tessaline/host/DataSourceEntry.h>
#include <tessaline/host/PrintedValues.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/geodatabase/IPlugInMetadata.h>

namespace tesl {

void PrintMetadata(std::ostream& out, const MetadataRequest& request, Outcome& outcome) {
    const Ref<IPlugInWorkspaceHelper> workspace = OpenWorkspace(request.folder);
    const Ref<IPlugInMetadata> metadata = query<IPlugInMetadata>(workspace);
    if (!metadata) RaiseRuntimeError(TypeMismatch);
    const DatasetChoice chosen = ChooseDataset(*workspace, request.folder, request.name);
    if (!chosen.name) {
        outcome.Fail(chosen.refusal);
        return;
    }
    const Text& name = *chosen.name;
    // The mark is set before the call, so only a report filed during it is quoted as the reason.
    const std::size_t asked = outcome.ReportMark();
    const Ref<IXmlPropertySet> properties = metadata->Metadata(name);
    if (!properties) {
        out << "NoMetadata\n";
        const std::optional<Text> reported = outcome.ReportedSince(asked);
        outcome.Fail("no metadata for " + QuotedText(name) + (reported ? ": " + *reported : Text()));
        return;
    }
    const Text xml = properties->GetXml();
    out << xml;
    // Adds a line break only where the XML lacks one, so later output starts on its own line.
    if (!xml.empty() && xml.back() != '\n') out << '\n';
    if (!request.save) return;
    // The workspace reports a refused or failed save and returns normally.
    const std::size_t saving = outcome.ReportMark();
    metadata->put_Metadata(name, properties);
    // Compared with a second mark, so a report filed while the metadata was read is not mistaken
    // for a failed save.
    if (const std::optional<Text> reported = outcome.ReportedSince(saving)) {
        outcome.Fail("the metadata of " + QuotedText(name) + " was not saved: " + *reported);
    }
}

}  // namespace tesl
