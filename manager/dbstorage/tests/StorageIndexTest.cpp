#include "manager/dbstorage/StorageIndex.h"

#include <gtest/gtest.h>

namespace StorageIndexTest {
namespace {

using Dbstorage::EMaxIndexSizeExceeded;
using Dbstorage::TMultiIndex;
using Dbstorage::TSimpleIndex;

int a = 1, b = 2, c = 3;

TEST(SimpleIndex, EmptyAnswersNull)
{
    const TSimpleIndex<int> index;
    EXPECT_EQ(index.Get(7), nullptr);
    EXPECT_EQ(index.Size(), 0u);
}

TEST(SimpleIndex, GrowsInStepsOfAThousand)
{
    struct TCase
    {
        std::uint32_t key;
        std::size_t size;
    };
    const TCase cases[] = {{0, 1000}, {999, 1000}, {1000, 2000}, {4500, 5000}, {1, 5000}};
    TSimpleIndex<int> index;
    for (const TCase& step : cases) {
        index.Set(step.key, &a);
        EXPECT_EQ(index.Size(), step.size) << step.key;
        EXPECT_EQ(index.Get(step.key), &a);
    }
}

TEST(SimpleIndex, TheLimitIsInclusive)
{
    TSimpleIndex<int> index;
    index.Set(52428800, &a);
    EXPECT_EQ(index.Size(), 52429000u);
    EXPECT_EQ(index.Get(52428800), &a);
    index.Clear();
    index.Set(5, &a);
    try {
        index.Set(52428801, &b);
        FAIL() << "key above the limit accepted";
    } catch (const EMaxIndexSizeExceeded& error) {
        EXPECT_STREQ(error.what(), "Max index size (52428800) exceeded.");
    }
    EXPECT_EQ(index.Size(), 1000u);
    EXPECT_EQ(index.Get(5), &a);
}

TEST(SimpleIndex, SetReplacesAndRemoveClearsOneEntry)
{
    TSimpleIndex<int> index;
    index.Set(3, &a);
    index.Set(3, &b);
    index.Set(9, &c);
    EXPECT_EQ(index.Get(3), &b);
    index.Remove(9);
    index.Remove(5000);
    EXPECT_EQ(index.Get(9), nullptr);
    EXPECT_EQ(index.Get(3), &b);
    EXPECT_EQ(index.Size(), 1000u);
}

TEST(SimpleIndex, ResizeDropsTheKeysBeyond)
{
    TSimpleIndex<int> index;
    index.Set(4, &a);
    index.Set(10, &b);
    index.Resize(5);
    EXPECT_EQ(index.Get(4), &a);
    EXPECT_EQ(index.Get(10), nullptr);
    EXPECT_EQ(index.Size(), 5u);
}

TEST(MultiIndex, EmptyCountsNothing)
{
    const TMultiIndex<int> index(212);
    EXPECT_EQ(index.GetCount(7), 0u);
    EXPECT_EQ(index.Get(7, 0), nullptr);
    EXPECT_EQ(index.GetKeyColumn(), 212);
}

TEST(MultiIndex, BucketKeepsTheOrderOfAdding)
{
    TMultiIndex<int> index(212);
    index.Add(5, &a);
    index.Add(5, &b);
    index.Add(5, &a);
    EXPECT_EQ(index.GetCount(5), 3u);
    EXPECT_EQ(index.Get(5, 0), &a);
    EXPECT_EQ(index.Get(5, 1), &b);
    EXPECT_EQ(index.Get(5, 2), &a);
    EXPECT_EQ(index.Get(5, 3), nullptr);
    EXPECT_EQ(index.Size(), 1000u);
}

TEST(MultiIndex, TheThreeRemovals)
{
    TMultiIndex<int> index(212);
    for (int* element : {&a, &b, &a}) {
        index.Add(5, element);
    }
    index.Remove(5, &a);
    ASSERT_EQ(index.GetCount(5), 1u);
    EXPECT_EQ(index.Get(5, 0), &b);
    index.RemoveAt(5, 3);
    EXPECT_EQ(index.GetCount(5), 1u);
    index.RemoveAt(5, 0);
    EXPECT_EQ(index.GetCount(5), 0u);
    index.Add(5, &b);
    index.RemoveKey(5);
    EXPECT_EQ(index.GetCount(5), 0u);
    index.Add(5, &c);
    EXPECT_EQ(index.GetCount(5), 1u);
    EXPECT_EQ(index.Get(5, 0), &c);
    // Keys outside the table change nothing.
    index.Remove(7000, &c);
    index.RemoveAt(7000, 0);
    index.RemoveKey(7000);
    EXPECT_EQ(index.Size(), 1000u);
}

TEST(MultiIndex, RefusesAKeyAboveTheLimitUnchanged)
{
    TMultiIndex<int> index(212);
    index.Add(1, &a);
    EXPECT_THROW(index.Add(52428801, &b), EMaxIndexSizeExceeded);
    EXPECT_EQ(index.Size(), 1000u);
    EXPECT_EQ(index.GetCount(1), 1u);
}

} // namespace
} // namespace StorageIndexTest
