/*
 * Stores the description of a geometry field's shapes in plain members, readable and writable
 * through one object. Each setter changes its own member alone, and no combination is refused.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geodatabase/IGeometryDefEdit.h>

namespace tesl TESL_API {

// A new geometry definition has no geometry type, neither Z nor M, and no spatial reference.
class TESL_API GeometryDef final : public IGeometryDefEdit {
public:
    static Ref<GeometryDef> Create() { return MakeRef<GeometryDef>(); }

    // The type is written with tesl:: because the method of the same name hides it inside the
    // class.
    tesl::GeometryType GeometryType() override { return geometryType_; }
    void put_GeometryType(const tesl::GeometryType& value) override { geometryType_ = value; }
    Boolean HasZ() override { return hasZ_; }
    void put_HasZ(const Boolean& value) override { hasZ_ = value; }
    Boolean HasM() override { return hasM_; }
    void put_HasM(const Boolean& value) override { hasM_ = value; }
    Ref<ISpatialReference> SpatialReference() override { return spatialReference_; }
    void put_SpatialReference(const Ref<ISpatialReference>& value) override { spatialReference_ = value; }

private:
    tesl::GeometryType geometryType_ = GeometryNull;
    Boolean hasZ_ = false;
    Boolean hasM_ = false;
    // Shared with whoever set it, and no object until then; readers must allow for that.
    Ref<ISpatialReference> spatialReference_;
};

}  // namespace tesl
