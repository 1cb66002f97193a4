#include "shared/xmlschema/tree/XsdNodePool.h"

#include <new>

namespace Xsd {

TXsdNodePool::~TXsdNodePool()
{
    for (void* block : m_blocks)
        ::operator delete(block);
}

void* TXsdNodePool::Allocate(std::size_t size)
{
    if (size > LargestPooled)
        return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    if (TFreeNode* reused = m_free[sizeClass]) {
        m_free[sizeClass] = reused->Next;
        return reused;
    }
    const std::size_t rounded = sizeClass * Granule;
    if (m_left < rounded) {
        // The rest of the old block (a whole number of granules) serves a smaller node later.
        if (m_left > 0)
            Free(m_next, m_left);
        m_left = 0;
        // Room first, so that a block is never lost to a failed growth; doubled, since a reserve
        // of one more would copy every block address on each new block.
        if (m_blocks.size() == m_blocks.capacity())
            m_blocks.reserve(2 * m_blocks.size() + 1);
        m_next = static_cast<char*>(::operator new(m_blockSize));
        m_blocks.push_back(m_next);
        m_left = m_blockSize;
        if (m_blockSize < LargestBlock)
            m_blockSize *= 2;
    }
    void* made = m_next;
    m_next += rounded;
    m_left -= rounded;
    return made;
}

void TXsdNodePool::Free(void* memory, std::size_t size) noexcept
{
    if (size > LargestPooled) {
        ::operator delete(memory);
        return;
    }
    auto* node = static_cast<TFreeNode*>(memory);
    const std::size_t sizeClass = ClassOf(size);
    node->Next = m_free[sizeClass];
    m_free[sizeClass] = node;
}

} // namespace Xsd
