#pragma once

namespace tesl {

// Base of every interface: objects are reached only through interfaces and released through this.
struct IObject {
    virtual ~IObject() = default;
};

}  // namespace tesl
