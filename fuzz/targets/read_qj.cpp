// Reads a QJ survey, its baseline file (the survey names it line.bl) and its code list, as
// `tessaline-host read` does.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/ReaderTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tesl::fuzz::ReadInput(data, size, "survey.qj", {"line.bl", "CODES.DAT"});
    return 0;
}
