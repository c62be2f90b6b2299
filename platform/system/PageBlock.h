#pragma once
#include <cstddef>

#include <tessaline/platform/automation/Export.h>

namespace tesl TESL_API {

// A block of memory for many small objects at once. A block of at least kHugePageBytes is
// taken straight from the system, aligned to them, and asks for huge pages, so filling it
// costs a page fault per 2 MiB instead of per 4 KiB; a smaller one comes from the heap, which
// hands out memory freed before without any fault. Raises std::bad_alloc when the memory is
// not there. Not copyable; the memory goes back with the block.
class TESL_API PageBlock {
public:
    static constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

    explicit PageBlock(std::size_t bytes);
    ~PageBlock();
    PageBlock(const PageBlock&) = delete;
    PageBlock& operator=(const PageBlock&) = delete;

    void* data() const { return data_; }
    std::size_t size() const { return bytes_; }

private:
    void* data_ = nullptr;
    std::size_t bytes_ = 0;
};

}  // namespace tesl
