#pragma once
#include <functional>
#include <utility>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/controls/Control.h>

namespace tesl TESL_API {

// A one-line box of text that the user types into.
class TESL_API TextBox final : public Control {
public:
    using Control::Control;

    const tesl::Text& Text() const { return text_; }
    // Fires Change when the text differs from before, whether code or the user set it.
    void put_Text(const tesl::Text& value);

    void OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

    // The user replaces the box's text by typing; nothing on a hidden or disabled box.
    void Type(const tesl::Text& value);

private:
    tesl::Text text_;
    std::function<void()> onChange_;
};

}  // namespace tesl
