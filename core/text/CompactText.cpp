/*
 * Stores a text either inside the object or in a heap block it owns, with the last byte telling
 * which. Assign writes without freeing, so it runs only on an object that holds no block yet;
 * assignment therefore builds a temporary and takes over its bytes.
 */
#include <tessaline/core/text/CompactText.h>

#include <cstring>

namespace tesl {

CompactText& CompactText::operator=(const CompactText& other) {
    if (this != &other) *this = other.view();
    return *this;
}

CompactText& CompactText::operator=(std::string_view text) {
    // Made before the old text goes, since the new one may lie inside it.
    CompactText made(text);
    Release();
    std::memcpy(bytes_, made.bytes_, kBytes);
    // The block now belongs to this object; marking the temporary as in place keeps its destructor
    // from deleting it.
    made.bytes_[kLast] = 0;
    return *this;
}

std::string_view CompactText::view() const {
    if (!OnHeap()) return {reinterpret_cast<const char*>(bytes_), bytes_[kLast]};
    std::size_t size = 0;
    // Highest byte first: 300, stored as 44 then 1, reads back as 1 * 256 + 44.
    for (std::size_t i = kSizeBytes; i-- > 0;) size = size << 8 | bytes_[sizeof(char*) + i];
    return {HeapData(), size};
}

char* CompactText::HeapData() const {
    char* data = nullptr;
    std::memcpy(&data, bytes_, sizeof data);
    return data;
}

void CompactText::Assign(std::string_view text) {
    // 15 bytes still fit; 16 go to the heap.
    if (text.size() < kBytes) {
        // A view of no text may have no address either.
        if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
        bytes_[kLast] = static_cast<unsigned char>(text.size());
        return;
    }
    char* const data = new char[text.size()];
    std::memcpy(data, text.data(), text.size());
    std::memcpy(bytes_, &data, sizeof data);
    for (std::size_t i = 0; i < kSizeBytes; ++i) {
        bytes_[sizeof(char*) + i] = static_cast<unsigned char>(text.size() >> 8 * i);
    }
    bytes_[kLast] = kOnHeap;
}

void CompactText::Release() {
    if (OnHeap()) delete[] HeapData();
    bytes_[kLast] = 0;
}

}  // namespace tesl
