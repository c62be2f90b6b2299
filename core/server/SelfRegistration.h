#pragma once

namespace tesl {

// Self-registration of the server, through RegHelper into the registry under
// HKEY_CLASSES_ROOT:
//   <ProgId>                      = class name;   <ProgId>\CLSID = class identifier
//   CLSID\<class identifier>      = class name;   ...\ProgID = programmatic id
//   CLSID\<class identifier>\InprocServer32 = the library's file (creatable classes only)
//   Interface\<interface id>      = interface name, for every interface callable by name
// in one rewrite of the registry file. A file that cannot be written raises run-time error 70
// (read-only) or 75.
void RegisterServer();
// Removes the keys RegisterServer writes.
void UnregisterServer();

}  // namespace tesl
