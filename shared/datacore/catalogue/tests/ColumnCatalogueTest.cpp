/*
 * Checks that a column's first registration decides its type and versions for the whole process,
 * whether it comes from a direct RegisterColumn call or from constructing a property, and that
 * this also holds when many threads register at once. The tests share one index that keeps its
 * entries from test to test, so each group of tests uses its own column numbers. The threaded
 * tests hold their threads at a counter, let them run together and compare the results after
 * joining them.
 */
#include "shared/datacore/catalogue/ColumnCatalogue.h"

#include "shared/foundation/application/Exceptions.h"
#include "testsupport/datacore/TestDataObjects.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Datacore;
using namespace DatacoreTest;

// The catalogue is the process's: the tests register columns that no class of the program has
// (3900 and up), and a column a class may have only as whatever registered it first.
TEST(ColumnCatalogueTest, FirstRegistrationOfAColumnWins)
{
    TObjectPropertiesIndex& index = GetObjectPropertiesIndex();
    const TObjectMetaProperty* first = index.RegisterColumn(3900, 3, "V1", "V2");
    const TObjectMetaProperty* second = index.RegisterColumn(3900, 6, "V3", "");

    EXPECT_EQ(first, second);
    EXPECT_EQ(first, index.GetMetaProperty(3900));
    EXPECT_EQ(first->typeCode, 3);
    EXPECT_EQ(first->sinceVersion, "V1");
    EXPECT_EQ(first->untilVersion, "V2");
}

TEST(ColumnCatalogueTest, BothEndsOfTheTableAreColumnsAndNothingBeyond)
{
    TObjectPropertiesIndex& index = GetObjectPropertiesIndex();
    // A column inside the range that nobody registered reads as null, so no other test in this
    // program may register 4095.
    EXPECT_EQ(index.GetMetaProperty(4095), nullptr);
    const TObjectMetaProperty* lowest = index.RegisterColumn(0, 1, "", "");
    ASSERT_NE(lowest, nullptr);
    EXPECT_EQ(index.GetMetaProperty(0), lowest);
    const TObjectMetaProperty* highest = index.RegisterColumn(4096, 2, "", "");
    ASSERT_NE(highest, nullptr);
    EXPECT_EQ(index.GetMetaProperty(4096), highest);

    // Beyond the end, reading and registering differ: the lookup answers null, while the
    // registration throws.
    EXPECT_EQ(index.GetMetaProperty(4097), nullptr);
    EXPECT_THROW(index.RegisterColumn(4097, 2, "", ""), Velmocommons::EConvertError);
    EXPECT_THROW(index.RegisterColumn(65535, 2, "", ""), Velmocommons::EConvertError);
    EXPECT_EQ(CheckedColumnId(4096), 4096);
    EXPECT_THROW(CheckedColumnId(-1), Velmocommons::EConvertError);
    EXPECT_THROW(CheckedColumnId(70000), Velmocommons::EConvertError);
}

TEST(ColumnCatalogueTest, APropertyReportsTheTypeOfTheFirstRegistration)
{
    TBasicDataObject owner(1);
    TUnsignedIntegerProperty first(owner, 0, 3901);
    // Constructing the property registers its column. As 3901 already has an entry, this one
    // reports type 3 from the line above, and its own V2 and V3 are not taken up.
    TVarcharProperty second(owner, "", 3901, "V2", "V3");

    EXPECT_EQ(first.GetType(), 3);
    EXPECT_EQ(second.GetType(), 3);
    EXPECT_EQ(second.GetSinceVersion(), "");
    EXPECT_EQ(second.GetUntilVersion(), "");
}

// Request threads construct objects of classes that nobody constructed before, all at once.
TEST(ColumnCatalogueTest, ConcurrentConstructionRegistersEveryColumnOnce)
{
    constexpr int Threads = 16;
    constexpr int ObjectsPerThread = 500;
    std::atomic<int> ready{0};
    std::atomic<int> wrongTypes{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&] {
            ++ready;
            // Each thread waits until all 16 have started, so that the first constructions, the
            // only ones that can race to register, overlap as far as possible.
            while (ready < Threads)
                std::this_thread::yield();
            for (int i = 0; i < ObjectsPerThread; ++i) {
                TMixedObject mixed;
                TParentObject parent;
                if (mixed.note.GetType() != 10 || mixed.level.GetSinceVersion() != "V3" ||
                    parent.Owned().value.GetType() != 6 || parent.ownedId.GetType() != 3)
                    ++wrongTypes;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(wrongTypes, 0);
    TObjectPropertiesIndex& index = GetObjectPropertiesIndex();
    // Entry i belongs to column 1001 + i. The types follow the column numbers up to 1011 with type
    // 11, then skip 12: column 1012 has type 13 and column 1013 has type 14.
    const int expectedTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14};
    for (int i = 0; i < 13; ++i) {
        ASSERT_NE(index.GetMetaProperty(1001 + i), nullptr);
        EXPECT_EQ(index.GetMetaProperty(1001 + i)->typeCode, expectedTypes[i]);
    }
    EXPECT_EQ(index.GetMetaProperty(1013)->sinceVersion, "TMP");
}

// Threads register the same columns with different types: one registration wins for everyone.
TEST(ColumnCatalogueTest, ConcurrentRegistrationsAgreeOnOneEntry)
{
    constexpr int Threads = 12;
    constexpr unsigned Columns = 200;
    std::atomic<int> ready{0};
    // Sized before the threads start, and each thread appends only to its own seen[t], so the
    // lists need no lock.
    std::vector<std::vector<const TObjectMetaProperty*>> seen(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs.
        threads.emplace_back([&, t] {
            ++ready;
            while (ready < Threads)
                std::this_thread::yield();
            for (unsigned column = 3500; column < 3500 + Columns; ++column)
                seen[t].push_back(GetObjectPropertiesIndex().RegisterColumn(column, t + 1, "", ""));
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    for (unsigned i = 0; i < Columns; ++i) {
        const TObjectMetaProperty* entry = GetObjectPropertiesIndex().GetMetaProperty(3500 + i);
        ASSERT_NE(entry, nullptr);
        // Thread t offers type t + 1, so whichever thread wins, the type lies between 1 and 12.
        EXPECT_GE(entry->typeCode, 1);
        EXPECT_LE(entry->typeCode, Threads);
        for (int t = 0; t < Threads; ++t)
            EXPECT_EQ(seen[t][i], entry);
    }
}
