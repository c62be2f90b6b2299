#pragma once
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The reference tables and the projection-file folder. Each is taken from beside the loaded
// tessaline library when it is there, else from the registry value under
// HKEY_LOCAL_MACHINE\Software\KORVA\Tessaline\Paths, else from the build's default after a
// warning message box. A path found stays cached for the thread; an empty one (the key
// exists without the value) is looked up again on the next call. A failure is reported in
// the error dialog and the getter returns what it had cached.

// The value-domain table "DOMAINS.csv"; registry value DomainFilePath.
Text GetDomainFilePath();

// The coordinate-system table "COORDSYS.csv"; registry value CoordSysFilePath.
Text GetCoordSysFilePath();

// The folder "coordsys" of projection files; registry value PrjPath.
Text GetCoordSysPrjPath();

}  // namespace tesl
