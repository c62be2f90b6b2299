#pragma once
#include <tessaline/platform/automation/Export.h>
#include <cstdint>
#include <string>

namespace tesl TESL_API {

// Automation scalar types. A Boolean is -1 or 0 only inside a Variant.
using Integer = std::int16_t;
using Long = std::int32_t;
using Double = double;
using Boolean = bool;

// The file's own 8-bit bytes (Windows-1252): one byte per character.
using Text = std::string;

}  // namespace tesl
