#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geometry/IGeometry.h>

namespace tesl TESL_API {

// What every shape keeps besides its coordinates: its spatial reference and its awareness.
class TESL_API GeometryBase : public virtual IGeometry {
public:
    Ref<ISpatialReference> SpatialReference() override { return spatialReference_; }
    void put_SpatialReference(const Ref<ISpatialReference>& value) override { spatialReference_ = value; }
    Boolean ZAware() override { return zAware_; }
    void put_ZAware(const Boolean& value) override { zAware_ = value; }
    Boolean MAware() override { return mAware_; }
    void put_MAware(const Boolean& value) override { mAware_ = value; }

    // Gives another shape this one's spatial reference and awareness.
    void CopyPropertiesTo(GeometryBase& other) const {
        other.spatialReference_ = spatialReference_;
        other.zAware_ = zAware_;
        other.mAware_ = mAware_;
    }

private:
    Ref<ISpatialReference> spatialReference_;
    Boolean zAware_ = false;
    Boolean mAware_ = false;
};

}  // namespace tesl
