#pragma once
#include <tessaline/core/errors/Guarded.h>

namespace tesl {

inline constexpr const char* kDatasetHelperModule = "SvyDatasetHelper";

// A member of the dataset helper that reports its failures at top level in a message box.
inline Procedure DatasetHelperProcedure(const char* name) {
    return {name, kDatasetHelperModule, TopLevel, DisplayMessageBox};
}

}  // namespace tesl
