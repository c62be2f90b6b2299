// Reads a baseline file and the code list of its inner QJ reading, as `tessaline-host read` does.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/ReaderTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tesl::fuzz::ReadInput(data, size, "line.bl", {"CODES.DAT"});
    return 0;
}
