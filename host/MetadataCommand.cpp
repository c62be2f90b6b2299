#include <tessaline/host/MetadataCommand.h>

#include <tessaline/host/DataSourceEntry.h>
#include <tessaline/host/PrintedValues.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/geodatabase/IPlugInMetadata.h>

namespace tesl {

void PrintMetadata(std::ostream& out, const MetadataRequest& request, Outcome& outcome) {
    const Ref<IPlugInMetadata> metadata = query<IPlugInMetadata>(OpenWorkspace(request.folder));
    if (!metadata) RaiseRuntimeError(TypeMismatch);
    const std::size_t asked = outcome.ReportMark();
    const Ref<IXmlPropertySet> properties = metadata->Metadata(request.name);
    if (!properties) {
        out << "NoMetadata\n";
        const std::optional<Text> reported = outcome.ReportedSince(asked);
        outcome.Fail("no metadata for " + QuotedText(request.name) + (reported ? ": " + *reported : Text()));
        return;
    }
    const Text xml = properties->GetXml();
    out << xml;
    if (!xml.empty() && xml.back() != '\n') out << '\n';
    if (!request.save) return;
    // The workspace reports a refused or failed save and returns normally.
    const std::size_t saving = outcome.ReportMark();
    metadata->put_Metadata(request.name, properties);
    if (const std::optional<Text> reported = outcome.ReportedSince(saving)) {
        outcome.Fail("the metadata of " + QuotedText(request.name) + " was not saved: " + *reported);
    }
}

}  // namespace tesl
