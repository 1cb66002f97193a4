// The node pool: memory aligned as promised, a freed node's memory given to the next node of its
// size, and nodes of every size (pooled or not) kept apart while they live.
#include "shared/xmlschema/tree/XsdNodePool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using Xsd::TXsdNodePool;

namespace {

bool Aligned(const void* memory)
{
    return reinterpret_cast<std::uintptr_t>(memory) % TXsdNodePool::Alignment == 0;
}

TEST(XsdNodePool, FreedMemoryServesTheNextNodeOfItsSize)
{
    TXsdNodePool pool;
    void* first = pool.Allocate(200);
    void* other = pool.Allocate(40);
    pool.Free(first, 200);
    void* sameClassOnly = pool.Allocate(40);
    EXPECT_NE(sameClassOnly, first);
    EXPECT_EQ(pool.Allocate(200), first);
    pool.Free(other, 40);
    pool.Free(sameClassOnly, 40);
    pool.Free(first, 200);
}

TEST(XsdNodePool, LiveNodesOfEverySizeStayApartAndKeepTheirBytes)
{
    TXsdNodePool pool;
    struct TNode
    {
        unsigned char* Memory;
        std::size_t Size;
        unsigned char Fill;
    };
    std::vector<TNode> nodes;
    // Past several blocks, with sizes above the pooled ones among them.
    for (std::size_t i = 0; i < 3000; ++i) {
        const std::size_t size = 8 + (i * 37) % 1500;
        auto* memory = static_cast<unsigned char*>(pool.Allocate(size));
        ASSERT_TRUE(Aligned(memory)) << size;
        const auto fill = static_cast<unsigned char>(i % 251);
        std::memset(memory, fill, size);
        nodes.push_back({memory, size, fill});
        if (i % 3 == 0) {
            pool.Free(nodes.front().Memory, nodes.front().Size);
            nodes.erase(nodes.begin());
        }
    }
    for (const TNode& node : nodes)
        for (std::size_t byte = 0; byte < node.Size; ++byte)
            ASSERT_EQ(node.Memory[byte], node.Fill) << node.Size;
    for (const TNode& node : nodes)
        pool.Free(node.Memory, node.Size);
}

} // namespace
