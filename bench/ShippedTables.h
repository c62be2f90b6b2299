#pragma once
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// Points the library at the tables it ships (the value domains, the coordinate systems and
// their projection files) through a registry file of its own, named by TESSALINE_REGISTRY, for
// the object's life. Made before anything reads a table: the paths found are kept per thread.
// A build tree has no tables beside the library, and a survey read without them takes the
// missing-table path, which is not what a user who installed the library meets.
class ShippedTables {
public:
    ShippedTables();
    ~ShippedTables();
    ShippedTables(const ShippedTables&) = delete;
    ShippedTables& operator=(const ShippedTables&) = delete;

private:
    Text folder_;
};

}  // namespace tesl
