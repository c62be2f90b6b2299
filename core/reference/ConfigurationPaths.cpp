#include <tessaline/core/reference/ConfigurationPaths.h>

#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/reference/ProgramFolder.h>
#include <tessaline/core/reference/RegHelper.h>
#include <tessaline/core/state/ThreadState.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/system/Services.h>

namespace tesl {
namespace {

constexpr const char* kPathsKey = "Software\\KORVA\\Tessaline\\Paths";

struct PathSetting {
    const char* procedure;
    const char* name;  // beside the library
    bool isFolder;
    const char* valueName;
    const char* builtInDefault;
};

Text AsPathText(const Variant& value) {
    if (value.IsEmpty()) return {};
    if (value.Type() == vbLong) return FormatLong(value.AsLong());
    return value.AsText();
}

Text FindPath(const PathSetting& setting, Text& cached) {
    return guarded(Procedure{setting.procedure, "SurveyUtilities", TopLevel, DisplayErrorDialog}, cached, [&] {
        if (!cached.empty()) return cached;
        const Text candidate = ProgramFolder() + "/" + setting.name;
        Services& services = CurrentServices();
        if (setting.isFolder ? services.FolderExists(candidate) : services.FileExists(candidate)) {
            cached = candidate;
        } else {
            cached = AsPathText(
                RegHelper().GetKeyValue(kPathsKey, setting.valueName, HKEY_LOCAL_MACHINE, setting.builtInDefault));
        }
        return cached;
    });
}

}  // namespace

Text GetDomainFilePath() {
    static constexpr PathSetting setting{"GetDomainFilePath", "DOMAINS.csv", false, "DomainFilePath",
                                         TESSALINE_DEFAULT_DOMAIN_FILE};
    return FindPath(setting, CurrentThreadState().DomainFilePath);
}

Text GetCoordSysFilePath() {
    static constexpr PathSetting setting{"GetCoordSysFilePath", "COORDSYS.csv", false, "CoordSysFilePath",
                                         TESSALINE_DEFAULT_COORDSYS_FILE};
    return FindPath(setting, CurrentThreadState().CoordSysFilePath);
}

Text GetCoordSysPrjPath() {
    static constexpr PathSetting setting{"GetCoordSysPrjPath", "coordsys", true, "PrjPath",
                                         TESSALINE_DEFAULT_PRJ_FOLDER};
    return FindPath(setting, CurrentThreadState().CoordSysPrjPath);
}

}  // namespace tesl
