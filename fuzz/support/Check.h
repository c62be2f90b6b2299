#pragma once
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tesl::fuzz {

// A broken property ends the run where it is seen, so the fuzzer keeps the input.
[[noreturn]] inline void Broken(std::string_view what) {
    std::fprintf(stderr, "Property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void Require(bool holds, std::string_view what) {
    if (!holds) Broken(what);
}

}  // namespace tesl::fuzz
