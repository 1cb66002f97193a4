#include "server/framework/backup/ArchiveBatchReader.h"
#include "server/framework/backup/ArchiveReader.h"
#include "server/framework/backup/StorageErrors.h"
#include "shared/datacore/wire/BinaryStream.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace Velmoserver;

namespace {

// Rows of an integer and a text each (long form): the id n + 1, the number n * 3, the text "row n".
std::string Rows(std::uint32_t count)
{
    std::string bytes;
    Datacore::TStreamWriter writer(bytes);
    for (std::uint32_t n = 0; n < count; ++n) {
        writer.WriteInt(n + 1);
        writer.WriteInt(static_cast<std::int32_t>(n * 3));
        const std::string text = "row " + std::to_string(n);
        writer.WriteInt(static_cast<std::uint32_t>(text.size()));
        writer.WriteBytes(text);
    }
    return bytes;
}

// The bytes; what was taken of them counted in taken, when given.
TArchiveSource Source(const std::string& bytes, std::size_t* taken = nullptr)
{
    return [&bytes, taken, at = std::size_t{0}](char* buffer, std::size_t size) mutable {
        const std::size_t count = std::min(size, bytes.size() - at);
        std::memcpy(buffer, bytes.data() + at, count);
        at += count;
        if (taken != nullptr) {
            *taken = at;
        }
        return count;
    };
}

const std::vector<int> Columns = {Velmocommons::ctInteger, Velmocommons::ctVarchar};

// The rows of the batches as "id/number/text" lines, checking that no batch holds more than
// batchRows.
std::vector<std::string> ReadAll(TArchiveBatchReader& batches, std::uint32_t batchRows)
{
    std::vector<std::string> rows;
    std::uint32_t count = 0;
    while (const TArchiveBatch* batch = batches.Next(count)) {
        EXPECT_GE(count, 1u);
        EXPECT_LE(count, batchRows);
        EXPECT_EQ(batch->Values.size(), 3u * count);
        for (std::size_t v = 0; v + 2 < batch->Values.size(); v += 3) {
            const TArchiveValue& text = batch->Values[v + 2];
            rows.push_back(std::to_string(batch->Values[v].Integer) + "/" +
                           std::to_string(batch->Values[v + 1].Integer) + "/" +
                           batch->Texts.substr(text.Offset, text.Length));
        }
    }
    return rows;
}

TEST(ArchiveBatchReaderTest, EveryRowComesOnceInOrderInBatchesOfTheirBound)
{
    struct TCase
    {
        const char* name;
        std::uint32_t rows;
        std::uint32_t batchRows;
    };
    const TCase cases[] = {
        {"no rows", 0, 64},
        {"a few rows, read as they are asked for", 10, 4},
        {"many rows, read ahead", 2500, 64},
        {"many rows, one to a batch", 1200, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = Rows(c.rows) + "after";
        TArchiveReader reader(Source(bytes));
        std::vector<std::string> rows;
        {
            TArchiveBatchReader batches(reader, true, Columns, c.rows, c.batchRows, TRestoreLimits{});
            rows = ReadAll(batches, c.batchRows);
        }
        ASSERT_EQ(rows.size(), c.rows);
        for (std::uint32_t n = 0; n < c.rows; ++n) {
            ASSERT_EQ(rows[n],
                      std::to_string(n + 1) + "/" + std::to_string(n * 3) + "/row " + std::to_string(n));
        }
        // Not a byte beyond the rows is read.
        EXPECT_EQ(reader.ReadBytes(5), "after");
    }
}

TEST(ArchiveBatchReaderTest, AFailureComesAfterTheBatchesReadBeforeIt)
{
    for (const std::uint32_t total : {20u, 3000u}) {
        SCOPED_TRACE(total);
        const std::string whole = Rows(total);
        // Cut in the middle of the text of the row before the last.
        const std::string bytes = whole.substr(0, Rows(total - 1).size() - 3);
        TArchiveReader reader(Source(bytes));
        TArchiveBatchReader batches(reader, true, Columns, total, 8, TRestoreLimits{});
        std::uint32_t rows = 0;
        std::uint32_t taken = 0;
        try {
            while (batches.Next(rows) != nullptr) {
                taken += rows;
            }
            ADD_FAILURE() << "the cut went unseen";
        } catch (const ECorruptedStorage&) {
        }
        // Every whole batch before the cut, none after it.
        EXPECT_EQ(taken, (total - 2) / 8 * 8);
    }
}

TEST(ArchiveBatchReaderTest, ALongTextEndsItsBatch)
{
    std::string bytes;
    Datacore::TStreamWriter writer(bytes);
    const std::string longText(3000, 'x');
    for (std::uint32_t n = 0; n < 1500; ++n) {
        writer.WriteInt(n + 1);
        writer.WriteInt(std::int32_t{0});
        const std::string& text = n % 100 == 0 ? longText : std::string("short");
        writer.WriteInt(static_cast<std::uint32_t>(text.size()));
        writer.WriteBytes(text);
    }
    TRestoreLimits limits;
    limits.BatchBytes = 1000;
    TArchiveReader reader(Source(bytes));
    TArchiveBatchReader batches(reader, true, Columns, 1500, 64, limits);
    std::uint32_t rows = 0;
    std::uint32_t total = 0;
    while (const TArchiveBatch* batch = batches.Next(rows)) {
        // Texts go beyond the budget only by the row that crossed it.
        EXPECT_LT(batch->Texts.size(), limits.BatchBytes + longText.size());
        total += rows;
    }
    EXPECT_EQ(total, 1500u);
}

// As after an abort: the object goes with its thread, which reads no further than a batch ahead.
TEST(ArchiveBatchReaderTest, ItStopsInTheMiddleOfTheRowsWhenItGoes)
{
    const std::uint32_t total = 200000;
    const std::string bytes = Rows(total);
    std::size_t taken = 0;
    TArchiveReader reader(Source(bytes, &taken));
    auto batches = std::make_unique<TArchiveBatchReader>(reader, true, Columns, total, 16, TRestoreLimits{});
    std::uint32_t rows = 0;
    ASSERT_NE(batches->Next(rows), nullptr);
    EXPECT_EQ(rows, 16u);
    batches.reset();
    EXPECT_LT(taken, bytes.size() / 4);
}

} // namespace
