#include <tessaline/datasource/cursors/MarkerRules.h>

#include <utility>

#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/Utf8Text.h>

namespace tesl {

Variant NullIfUndefined(Double value) { return value == UndefinedValue ? Variant::Null() : Variant(value); }

Variant NullIfUndefinedDate(Date value) { return value == UndefinedDate ? Variant::Null() : Variant(value); }

// A plain ASCII text, which most are, is the value as it stands, without a copy.
Variant TextOf(Text value) { return IsAscii(value) ? Variant(std::move(value)) : Variant(MixedTextToUtf8(value)); }

Variant NameOf(const Ref<IVerticalControl>& benchmark) {
    return benchmark ? TextOf(benchmark->Name()) : Variant::Null();
}

Variant NameOf(const Ref<IGage>& gage) { return gage ? TextOf(gage->Name()) : Variant::Null(); }

}  // namespace tesl
