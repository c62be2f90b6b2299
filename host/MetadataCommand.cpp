#include <tessaline/host/MetadataCommand.h>

#include <tessaline/host/DataSourceEntry.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/geodatabase/IPlugInMetadata.h>

namespace tesl {

bool PrintMetadata(std::ostream& out, const MetadataRequest& request) {
    const Ref<IPlugInMetadata> metadata = query<IPlugInMetadata>(OpenWorkspace(request.folder));
    if (!metadata) RaiseRuntimeError(TypeMismatch);
    const Ref<IXmlPropertySet> properties = metadata->Metadata(request.name);
    if (!properties) {
        out << "NoMetadata\n";
        return false;
    }
    const Text xml = properties->GetXml();
    out << xml;
    if (!xml.empty() && xml.back() != '\n') out << '\n';
    if (request.save) metadata->put_Metadata(request.name, properties);
    return true;
}

}  // namespace tesl
