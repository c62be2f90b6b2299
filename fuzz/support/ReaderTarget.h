#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tesl::fuzz {

// The body of a reader's target: the input's first file is written as `fileName`, its later
// files as the companions named, in order (a missing one is no file at all), and the first
// is read as CheckReading reads it.
void ReadInput(const std::uint8_t* data, std::size_t size, std::string_view fileName,
               std::initializer_list<std::string_view> companions);

}  // namespace tesl::fuzz
