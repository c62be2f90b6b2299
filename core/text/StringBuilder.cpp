/*
 * Writes each text over the blanks of a padded buffer at position_, growing the buffer first when
 * needed. The string's size is the capacity, while position_ - 1 is the length of the content.
 * Each write goes through Writable, so a copy that shares the buffer never sees it.
 */
#include <tessaline/core/text/StringBuilder.h>

namespace tesl {

void StringBuilder::Init(Long initialSize, Long /*secondSize*/) {
    if (initialSize > 0) initialSize_ = initialSize;
}

// Doubling restarts from initialSize_: with 1000 and a full-size buffer of 1000, a text of 100
// needs more than 1100 and gives 2000.
void StringBuilder::EnsureCapacity(std::int64_t length) {
    std::int64_t capacity = initialSize_;
    if (capacity_ < 0) {
        while (capacity <= length) capacity *= 2;
    } else {
        while (capacity <= capacity_ + length || capacity <= position_) capacity *= 2;
    }
    Writable().resize(static_cast<std::size_t>(capacity), ' ');
    capacity_ = capacity;
}

void StringBuilder::AppendText(std::string_view text) {
    const auto length = static_cast<std::int64_t>(text.size());
    if (position_ + length >= capacity_) EnsureCapacity(length);
    // Replaces as many characters as it writes, so the buffer keeps its size.
    Writable().replace(static_cast<std::size_t>(position_ - 1), text.size(), text);
    position_ += length;
}

Text& StringBuilder::Writable() {
    if (!buffer_) {
        buffer_ = std::make_shared<Text>();
    } else if (buffer_.use_count() > 1) {
        buffer_ = std::make_shared<Text>(*buffer_);
    }
    return *buffer_;
}

std::string_view StringBuilder::Trimmed() const {
    if (!buffer_) return {};
    const std::string_view content(buffer_->data(), static_cast<std::size_t>(position_ - 1));
    const std::size_t last = content.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : content.substr(0, last + 1);
}

Text StringBuilder::ToString() const { return Text(Trimmed()); }

void StringBuilder::Clear() {
    buffer_.reset();
    capacity_ = -1;
    position_ = 1;
}

// Moving position_ is enough: the characters dropped are blanks already, as the rest of the buffer
// is.
void StringBuilder::TrimTrailingBlanks() { position_ = static_cast<std::int64_t>(Trimmed().size()) + 1; }

}  // namespace tesl
