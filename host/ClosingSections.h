#pragma once
#include <ostream>

#include <tessaline/host/PrintingServices.h>

namespace tesl {

// The sections that close the report of `show`, `metadata`, `view` and the file operations:
// what the error log holds, then what the library showed the user, in call order.
//
//   Log: <files>
//   File: "<path>" Entries: <n>          per file, in the log's order
//   <line> "<description>"                per entry of that file
//   Reports: <n>
//   Dialog: "<text>"  |  MessageBox "<title>": "<text>"
void PrintClosingSections(std::ostream& out, const PrintingServices& services);

}  // namespace tesl
