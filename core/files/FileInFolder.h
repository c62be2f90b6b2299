#pragma once
#include <optional>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The path of the file with the given plain name in the folder: the name as written when such
// a file exists, else the folder's file whose name matches it ignoring case (the first in byte
// order when several do). Field files and the tables beside them come from file systems that
// ignore case. Nothing when no file matches or the folder cannot be read.
std::optional<Text> FindFileIgnoringCase(const Text& folder, const Text& name);

}  // namespace tesl
