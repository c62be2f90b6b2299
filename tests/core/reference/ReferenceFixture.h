#pragma once
#include "tests/core/errors/RecordingFixture.h"
#include "tests/core/reference/ProgramFolderLock.h"
#include "tests/platform/system/ScopedRegistry.h"

namespace tesl {

inline Text PathsKeySection() { return "[HKEY_LOCAL_MACHINE\\Software\\KORVA\\Tessaline\\Paths]\r\n"; }

// A registry that names DOMAINS.csv, COORDSYS.csv and coordsys in the given folder.
inline Text PathsRegistry(const Text& folder) {
    return PathsKeySection() + "DomainFilePath=REG_SZ:" + folder + "/DOMAINS.csv\r\n" +
           "CoordSysFilePath=REG_SZ:" + folder + "/COORDSYS.csv\r\n" + "PrjPath=REG_SZ:" + folder + "/coordsys\r\n";
}

// A new thread's state and recording services, with the registry naming the tables of a
// scratch folder; both tables start with their header line only. No table lies beside the
// library meanwhile.
class ReferenceFixture : public RecordingFixture {
protected:
    void SetUp() override {
        RecordingFixture::SetUp();
        tables.Write("DOMAINS.csv", "DOMAIN,KEY,VALUE\r\n");
        tables.Write("COORDSYS.csv", "FIPS,DATUM,EPOCH,UNITS,MINX,MINY,MAXX,MAXY,CSID\r\n");
    }

    ProgramFolderLock noTablesBesideTheLibrary{ProgramFolderLock::Shared};
    ScratchFolder tables;
    ScopedRegistry registry{PathsRegistry(tables.Path())};
};

}  // namespace tesl
