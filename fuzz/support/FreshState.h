#pragma once

namespace tesl::fuzz {

// Every input starts on a thread as new, with recording services, except for the example
// reference tables (value domains, coordinate systems, projection files), which are loaded
// once for the process and handed to each fresh state: loading them is no part of what
// the targets try.
void StartFreshState();

}  // namespace tesl::fuzz
