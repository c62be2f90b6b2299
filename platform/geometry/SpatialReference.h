#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/geometry/ISpatialReference.h>

namespace tesl TESL_API {

// A coordinate system that PROJ knows, or the undefined one. Made by the functions of
// SpatialReferenceFactory.h.
class TESL_API SpatialReference final : public ISpatialReference {
public:
    SpatialReference(Text definition, Text name, Text authorityName, Long factoryCode);

    Text Name() override { return name_; }
    Boolean IsUndefined() override { return definition_.empty(); }
    Text AuthorityName() override { return authorityName_; }
    Long FactoryCode() override { return factoryCode_; }

    // The text PROJ recreates the coordinate system from; empty for the undefined one.
    const Text& Definition() const { return definition_; }

private:
    Text definition_;
    Text name_;
    Text authorityName_;
    Long factoryCode_;
};

}  // namespace tesl
