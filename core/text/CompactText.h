#pragma once
#include <cstddef>
#include <string_view>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// A text kept in 16 bytes: up to 15 bytes in place, a longer one on the heap. For texts that
// every one of many small objects carries, such as a point's tag, where a Text would take
// twice the room.
class CompactText {
public:
    CompactText() { bytes_[kLast] = 0; }
    CompactText(std::string_view text) { Assign(text); }
    CompactText(const CompactText& other) { Assign(other.view()); }
    CompactText& operator=(const CompactText& other);
    CompactText& operator=(std::string_view text);
    ~CompactText() { Release(); }

    std::string_view view() const;
    Text str() const { return Text(view()); }

private:
    static constexpr std::size_t kBytes = 16;
    static constexpr std::size_t kLast = kBytes - 1;
    // The last byte: the length of a text in place, or this for one on the heap.
    static constexpr unsigned char kOnHeap = 0xFF;
    // The bytes of a heap text's length, lowest first, between the pointer and the last byte.
    static constexpr std::size_t kSizeBytes = kLast - sizeof(char*);

    bool OnHeap() const { return bytes_[kLast] == kOnHeap; }
    char* HeapData() const;
    void Assign(std::string_view text);
    void Release();

    // In place: the bytes, then the length in the last byte. On the heap: the pointer, then
    // the length (up to 2^56 - 1 bytes).
    alignas(char*) unsigned char bytes_[kBytes];
};

}  // namespace tesl
