#pragma once

// The memory of one tree's nodes. A large tree is tens of thousands of small nodes made and freed
// together; taking them from a few large blocks instead of one heap allocation each makes building,
// reading and destroying the tree several times cheaper. A freed node's memory is kept for the next
// node of the same size; the blocks go back to the heap when the pool is destroyed, so every node
// taken from it must be destroyed first. Sizes in bytes. Memory is aligned as the heap's (Alignment),
// not for over-aligned types. Not thread-safe: one tree, one thread.

#include <array>
#include <cstddef>
#include <vector>

namespace Xsd {

class TXsdNodePool
{
public:
    TXsdNodePool() = default;
    TXsdNodePool(const TXsdNodePool&) = delete;
    TXsdNodePool& operator=(const TXsdNodePool&) = delete;
    ~TXsdNodePool();

    static constexpr std::size_t Alignment = alignof(std::max_align_t);

    // Memory for size bytes aligned to Alignment; throws std::bad_alloc.
    void* Allocate(std::size_t size);
    // Memory given by Allocate with the same size.
    void Free(void* memory, std::size_t size) noexcept;

private:
    static constexpr std::size_t Granule = Alignment;
    // Larger nodes are rare and come from the heap directly.
    static constexpr std::size_t LargestPooled = 1024;
    static constexpr std::size_t FirstBlock = 4096;
    static constexpr std::size_t LargestBlock = 64 * 1024;

    struct TFreeNode
    {
        TFreeNode* Next;
    };

    static std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule; }

    std::array<TFreeNode*, LargestPooled / Granule + 1> m_free{};
    std::vector<void*> m_blocks;
    char* m_next = nullptr;
    std::size_t m_left = 0;
    std::size_t m_blockSize = FirstBlock;
};

} // namespace Xsd
