#pragma once
#include <memory>
#include <string_view>
#include <utility>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// A text that many items carry, such as the description stamped on every shot of a run of
// miscellaneous shots: its copies share one text that never changes, so stamping a long
// text on many items costs its length once. A new value replaces the shared text; it never
// changes it.
class SharedText {
public:
    SharedText() = default;
    SharedText(Text text) : text_(std::make_shared<const Text>(std::move(text))) {}
    SharedText(const char* text) : SharedText(Text(text)) {}

    const Text& str() const { return text_ ? *text_ : Empty(); }
    operator const Text&() const { return str(); }
    bool empty() const { return str().empty(); }

    friend bool operator==(const SharedText& shared, std::string_view text) { return shared.str() == text; }

private:
    static const Text& Empty() {
        static const Text empty;
        return empty;
    }

    std::shared_ptr<const Text> text_;
};

}  // namespace tesl
