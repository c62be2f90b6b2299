#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/system/IUID.h>

namespace tesl TESL_API {

class TESL_API UID final : public IUID {
public:
    // An empty value and subtype 0 until set.
    static Ref<UID> Create();
    static Ref<UID> Create(const Text& value, Long subType = 0);

    Text Value() override { return value_; }
    void put_Value(const Text& value) override { value_ = value; }
    Long SubType() override { return subType_; }
    void put_SubType(const Long& value) override { subType_ = value; }

private:
    Text value_;
    Long subType_ = 0;
};

// True when both name the same thing: equal values, ignoring case as class identifiers and
// programmatic identifiers do, and equal subtypes. No object names nothing.
Boolean SameUID(const Ref<IUID>& first, const Ref<IUID>& second);

}  // namespace tesl
