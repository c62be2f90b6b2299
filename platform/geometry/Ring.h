#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/IRing.h>
#include <tessaline/platform/geometry/PathBase.h>

namespace tesl TESL_API {

// One boundary of a polygon; a new one has no vertex. A ring is a part, not a shape of its
// own: it has no relational tests.
class TESL_API Ring final : public PathBase, public IRing {
public:
    static Ref<Ring> Create();

    tesl::GeometryType GeometryType() override { return GeometryRing; }
};

}  // namespace tesl
