#include <tessaline/platform/system/PageBlock.h>

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace tesl {
namespace {

bool Huge(std::size_t bytes) { return bytes >= PageBlock::kHugePageBytes; }

}  // namespace

PageBlock::PageBlock(std::size_t bytes) : bytes_(bytes) {
    if (!Huge(bytes)) {
        data_ = ::operator new(bytes);
        return;
    }
    // A huge page needs an aligned start: map one more, then give back the ends.
    const std::size_t mapped = bytes + kHugePageBytes;
    void* const mapping = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapping);
    const std::uintptr_t aligned = (start + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    data_ = reinterpret_cast<void*>(aligned);
    const std::size_t head = aligned - start;
    const std::size_t tail = mapped - head - bytes;
    if (head > 0) munmap(mapping, head);
    if (tail > 0) munmap(static_cast<char*>(data_) + bytes, tail);
#ifdef MADV_HUGEPAGE
    // Only advice: without huge pages the block works the same.
    madvise(data_, bytes, MADV_HUGEPAGE);
#endif
}

PageBlock::~PageBlock() {
    if (Huge(bytes_)) {
        munmap(data_, bytes_);
    } else {
        ::operator delete(data_);
    }
}

}  // namespace tesl
