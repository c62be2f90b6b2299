/*
 * Takes its texts by value and moves them into the fields, so a caller's temporary is not copied.
 */
#include <tessaline/platform/geometry/SpatialReference.h>

#include <utility>

namespace tesl {

SpatialReference::SpatialReference(Text definition, Text name, Text authorityName, Long factoryCode)
    : definition_(std::move(definition)),
      name_(std::move(name)),
      authorityName_(std::move(authorityName)),
      factoryCode_(factoryCode) {}

}  // namespace tesl
