#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/system/IUID.h>

namespace tesl TESL_API {

// A new identifier object has an empty value and subtype 0.
class UID final : public IUID {
public:
    static Ref<UID> Create() { return MakeRef<UID>(); }

    Text Value() override { return value_; }
    void put_Value(const Text& value) override { value_ = value; }
    Long SubType() override { return subType_; }
    void put_SubType(const Long& value) override { subType_ = value; }

private:
    Text value_;
    Long subType_ = 0;
};

}  // namespace tesl
