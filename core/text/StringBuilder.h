#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <string_view>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// Collects a text spread over several records into a preallocated buffer of blanks that
// grows by doubling, and hands it out without its trailing blanks. A copy shares the buffer
// until one of the two appends or clears: copying a long text that is seldom written after is
// cheap.
class StringBuilder {
public:
    // Replaces each size that is greater than 0. The second size is accepted as callers give
    // it but has no effect on the buffer.
    void Init(Long initialSize, Long secondSize);

    // Appends each text in order; callers format numbers themselves.
    template <class... Texts>
        requires(std::convertible_to<const Texts&, std::string_view> && ...)
    void Append(const Texts&... texts) {
        (AppendText(std::string_view(texts)), ...);
    }

    // The content without its trailing blanks; the content itself keeps them.
    Text ToString() const;
    // Back to the state after creation; the sizes stay.
    void Clear();
    // Drops the content's trailing blanks: the content becomes what ToString gives.
    void TrimTrailingBlanks();
    // True until the first Append after creation or Clear, even an Append of empty texts.
    Boolean IsEmpty() const { return capacity_ < 0; }
    // Length of the buffer: the initial size times a power of two, or -1 before the first Append.
    std::int64_t Capacity() const { return capacity_; }

private:
    void EnsureCapacity(std::int64_t length);
    void AppendText(std::string_view text);
    // The buffer, made this builder's own first when a copy shares it.
    Text& Writable();
    // The content without its trailing blanks.
    std::string_view Trimmed() const;

    std::int64_t initialSize_ = 1000;
    std::shared_ptr<Text> buffer_;
    std::int64_t capacity_ = -1;
    std::int64_t position_ = 1;  // 1-based: where the next text goes
};

}  // namespace tesl
