#pragma once
#include <memory>

#include <tessaline/core/text/SharedText.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// A point's code as written and its description. The points of one code share one of these,
// so a point carries its code and description in one pointer; no object stands for a point
// without either.
struct PointCode {
    Text code;
    SharedText description;
};

using SharedPointCode = std::shared_ptr<const PointCode>;

}  // namespace tesl
