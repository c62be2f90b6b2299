#pragma once
#include <tessaline/platform/automation/Export.h>

namespace tesl TESL_API {

// Base of every interface: objects are reached only through interfaces and released through this.
struct TESL_API IObject {
    virtual ~IObject() = default;
};

}  // namespace tesl
