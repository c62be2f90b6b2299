// Loads the input's files as the value-domain table, the coordinate-system table and the
// registry file, and looks up what each holds. A table that does not load is reported or
// raises a ComError; what did load answers its look-ups.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <tessaline/core/reference/RegHelper.h>
#include <tessaline/core/reference/SurveyCoordinateSystemDomain.h>
#include <tessaline/core/reference/SurveyValueDomain.h>
#include <tessaline/core/reference/TableText.h>
#include <tessaline/core/state/ThreadState.h>
#include <tessaline/platform/automation/ComError.h>
#include "fuzz/support/Check.h"
#include "fuzz/support/FreshState.h"
#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/ScratchFiles.h"

namespace tesl::fuzz {
namespace {

// The look-ups of one kind run over this many entries at most, so an input's cost stays
// proportional to its size.
constexpr std::size_t kLookups = 64;

template <typename Use>
void Try(Use use) {
    try {
        use();
    } catch (const ComError&) {
    }
}

void LookUpValues() {
    const Ref<SurveyValueDomain> table = SurveyValueDomain::Create();
    for (const char* domain : {"PROJECTION", "HORIZONTAL_DATUM", "HORIZONTAL_EPOCH", "UNITS", "VERTICAL_DATUM", "CODE"}) {
        Try([&] {
            const std::vector<Text> keys = table->LookupKeys(domain);
            for (std::size_t i = 0; i < keys.size() && i < kLookups; ++i) {
                Require(TableKey(keys[i]) == keys[i], "a key kept untrimmed or in lower case");
                table->LookupValue(domain, keys[i]);
            }
        });
    }
}

void LookUpCoordinateSystems() {
    Try([] {
        const Ref<SurveyCoordinateSystemDomain> table = SurveyCoordinateSystemDomain::Create();
        const std::vector<Text> zones = table->GetProjections();
        const std::vector<Text> datums = table->GetDatums();
        const std::vector<Text> epochs = table->GetHorizontalEpochs();
        const std::vector<Text> units = table->GetUnits();
        // Every key has its four words: no list is empty while another is not.
        const bool complete = !datums.empty() && !epochs.empty() && !units.empty();
        for (std::size_t i = 0; complete && i < kLookups && i < zones.size(); ++i) {
            const Text& datum = datums[i % datums.size()];
            const Text& epoch = epochs[i % epochs.size()];
            const Text& unit = units[i % units.size()];
            const Long id = table->LookupCoordinateSystemId(zones[i], datum, epoch, unit);
            if (table->HasBoundingBox(id)) table->LookupMaxY(id);
            table->LookupCoordinateSystemPrjFileName(zones[i], datum, epoch, unit);
        }
    });
}

void LookUpRegistry() {
    for (const char* name : {"DomainFilePath", "CoordSysFilePath", "PrjPath"}) {
        RegHelper().GetKeyValue("Software\\KORVA\\Tessaline\\Paths", name, HKEY_LOCAL_MACHINE, "default");
    }
}

void LoadTables(const std::uint8_t* data, std::size_t size) {
    const std::vector<Text> files = SplitFiles(data, size);
    const ScratchFiles& scratch = ScratchFiles::Instance();
    scratch.Clear();
    StartFreshState();
    ThreadState& state = CurrentThreadState();
    state.DomainFilePath = scratch.PathOf("DOMAINS.csv");
    state.CoordSysFilePath = scratch.PathOf("COORDSYS.csv");
    const char* names[] = {"DOMAINS.csv", "COORDSYS.csv", "registry"};
    for (std::size_t i = 0; i < files.size() && i < std::size(names); ++i) scratch.Write(names[i], files[i]);
    ::setenv("TESSALINE_REGISTRY", scratch.PathOf("registry").c_str(), 1);
    LookUpValues();
    LookUpCoordinateSystems();
    LookUpRegistry();
}

}  // namespace
}  // namespace tesl::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tesl::fuzz::LoadTables(data, size);
    return 0;
}
