/*
 * Holds only the ring's factory; its path behaviour comes from PathBase.
 */
#include <tessaline/platform/geometry/Ring.h>

namespace tesl {

Ref<Ring> Ring::Create() { return MakeRef<Ring>(); }

}  // namespace tesl
