// Reads a TXB830 survey and its code list, as `tessaline-host read` does.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/ReaderTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tesl::fuzz::ReadInput(data, size, "survey.830", {"CODES.DAT"});
    return 0;
}
