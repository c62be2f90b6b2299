/*
 * Replaces the whole text and fires Change; Type adds the Usable check before put_Text.
 */
#include <tessaline/platform/controls/TextBox.h>

namespace tesl {

void TextBox::put_Text(const tesl::Text& value) {
    if (value == text_) return;
    text_ = value;
    Fire(onChange_);
}

void TextBox::Type(const tesl::Text& value) {
    if (Usable()) put_Text(value);
}

}  // namespace tesl
