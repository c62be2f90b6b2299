/*
 * Finds the paths of two reference tables and a projection folder. Each getter pairs a constant
 * PathSetting with its own cache field in the thread state and passes both to FindPath, which
 * tries the cache, the library's folder and then the registry with a built-in default.
 */
#include <tessaline/core/reference/ConfigurationPaths.h>

#include <filesystem>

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
    const char* name;  // beside the library, and in the installed share folder
    bool isFolder;
    const char* valueName;
};

// An installed prefix keeps the library in <prefix>/lib and the tables in
// <prefix>/share/tessaline, so the default moves with the prefix.
Text BuiltInDefault(const PathSetting& setting) {
    // With the library in /opt/t/lib this gives /opt/t/share/tessaline/DOMAINS.csv. The ".." is
    // resolved on the text alone, without touching the disk.
    return (std::filesystem::path(ProgramFolder()) / ".." / "share" / "tessaline" / setting.name)
        .lexically_normal()
        .string();
}

// A registry value may arrive as a number, which is written out as text. An empty one gives an
// empty path, which FindPath does not count as cached.
Text AsPathText(const Variant& value) {
    if (value.IsEmpty()) return {};
    if (value.Type() == vbLong) return FormatLong(value.AsLong());
    return value.AsText();
}

// The cached argument refers to the thread state itself, so assigning to it is what stores the
// path for later calls. A path once stored is returned without looking at the disk again.
Text FindPath(const PathSetting& setting, Text& cached) {
    return guarded(Procedure{setting.procedure, "SurveyUtilities", TopLevel, DisplayErrorDialog}, cached, [&] {
        if (!cached.empty()) return cached;
        const Text candidate = ProgramFolder() + "/" + setting.name;
        Services& services = CurrentServices();
        // Only the candidate beside the library is tested for existence; a path from the registry
        // or the default is stored as it comes.
        if (setting.isFolder ? services.FolderExists(candidate) : services.FileExists(candidate)) {
            cached = candidate;
        } else {
            cached = AsPathText(
                RegHelper().GetKeyValue(kPathsKey, setting.valueName, HKEY_LOCAL_MACHINE, BuiltInDefault(setting)));
        }
        return cached;
    });
}

}  // namespace

Text GetDomainFilePath() {
    static constexpr PathSetting setting{"GetDomainFilePath", "DOMAINS.csv", false, "DomainFilePath"};
    return FindPath(setting, CurrentThreadState().DomainFilePath);
}

Text GetCoordSysFilePath() {
    static constexpr PathSetting setting{"GetCoordSysFilePath", "COORDSYS.csv", false, "CoordSysFilePath"};
    return FindPath(setting, CurrentThreadState().CoordSysFilePath);
}

Text GetCoordSysPrjPath() {
    // The true here makes FindPath look for a folder beside the library instead of a file.
    static constexpr PathSetting setting{"GetCoordSysPrjPath", "coordsys", true, "PrjPath"};
    return FindPath(setting, CurrentThreadState().CoordSysPrjPath);
}

}  // namespace tesl
