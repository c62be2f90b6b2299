/*
 * Allocates blocks of 64 KiB, one huge page and three huge pages, and checks that each can be
 * written from its first byte to its last.
 */
#include <tessaline/platform/system/PageBlock.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace tesl {
namespace {

TEST(PageBlock, EveryByteOfASmallOrHugeBlockIsUsableAndAHugeOneIsAligned) {
    for (const std::size_t bytes : {std::size_t{64} << 10, PageBlock::kHugePageBytes, 3 * PageBlock::kHugePageBytes}) {
        SCOPED_TRACE(bytes);
        PageBlock block(bytes);
        ASSERT_NE(block.data(), nullptr);
        EXPECT_EQ(block.size(), bytes);
        auto* const first = static_cast<unsigned char*>(block.data());
        std::memset(first, 0xA5, bytes);
        EXPECT_EQ(first[0], 0xA5);
        EXPECT_EQ(first[bytes - 1], 0xA5);
        // Alignment is checked from one huge page upwards; a smaller block may start at another
        // address.
        if (bytes >= PageBlock::kHugePageBytes) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % PageBlock::kHugePageBytes, 0u);
        }
    }
}

}  // namespace
}  // namespace tesl
