/*
 * Hands out a table's rows batch by batch, read either inside Next or ahead of it by a thread that
 * fills two slots in turn. Next waits for a full slot and gives back the one it returned before;
 * ReadAhead waits for a free slot and fills it. Both sides go round the slots in the same order,
 * which keeps the rows in archive order. While the thread runs, it alone uses FReader and FLeft;
 * the flags are shared under FLock.
 */
#include "server/framework/backup/ArchiveBatchReader.h"

#include "server/framework/backup/ArchiveReader.h"
#include "server/framework/backup/ReadAheadEnd.h"

namespace Velmoserver {

namespace {

// Below this many rows a thread of their own costs more than it saves.
constexpr std::uint32_t RowsWorthReadingAhead = 1000;

} // namespace

TArchiveBatchReader::TArchiveBatchReader(TArchiveReader& reader, bool longForm,
                                         const std::vector<int>& columns, std::uint32_t rowCount,
                                         std::uint32_t batchRows, const TRestoreLimits& limits)
    : FReader(reader), FLongForm(longForm), FColumns(columns), FBatchRows(batchRows), FLimits(limits),
      FLeft(rowCount)
{
    // Started last, when the fields that the thread uses are set. With 999 rows Next does the
    // reading itself, with 1000 the thread does.
    if (rowCount >= RowsWorthReadingAhead) {
        FThread = std::thread([this] { ReadAhead(); });
    }
}

TArchiveBatchReader::~TArchiveBatchReader()
{
    if (FThread.joinable()) {
        {
            // Set under the lock, so that the thread cannot miss it between testing its condition
            // and going to sleep.
            const std::lock_guard lock(FLock);
            FStopping = true;
        }
        FChanged.notify_all();
        FThread.join();
    }
}

const TArchiveBatch* TArchiveBatchReader::Next(std::uint32_t& rows)
{
    if (!FThread.joinable()) {
        TArchiveBatch& batch = FSlots[0].Batch;
        rows = FLeft == 0 ? 0 : Read(batch);
        return rows == 0 ? nullptr : &batch;
    }
    std::unique_lock lock(FLock);
    // With two slots, the one after FNext is also the one before it: if FNext is 1, the caller
    // held slot 0.
    if (FTaking) {
        // The caller is done with the batch it had: the reading thread may fill it again.
        FSlots[(FNext + 1) % 2].Full = false;
        FTaking = false;
        FChanged.notify_all();
    }
    TSlot& slot = FSlots[FNext];
    // Waiting for FEnded as well keeps the call after the last batch from blocking for ever.
    FChanged.wait(lock, [&] { return slot.Full || FEnded; });
    if (!slot.Full) {
        if (FFailure) {
            std::rethrow_exception(FFailure);
        }
        rows = 0;
        return nullptr;
    }
    FNext = (FNext + 1) % 2;
    FTaking = true;
    rows = slot.Rows;
    return &slot.Batch;
}

std::uint32_t TArchiveBatchReader::Read(TArchiveBatch& batch)
{
    batch.Clear(2 * FLimits.BatchBytes);
    std::uint32_t rows = 0;
    // Rows of long texts go in fewer to a statement, so that a batch never holds much more than its
    // budget.
    for (; rows < FBatchRows && FLeft > 0 && batch.Texts.size() < FLimits.BatchBytes; ++rows, --FLeft) {
        batch.AddInteger(FReader.ReadInt<std::uint32_t>());
        for (const int column : FColumns) {
            ReadArchiveValue(FReader, FLongForm, column, FLimits.MaxValueBytes, batch);
        }
    }
    return rows;
}

void TArchiveBatchReader::ReadAhead()
{
    ReadToTheEnd(FLock, FChanged, FEnded, FFailure, [this] {
        for (std::size_t next = 0; FLeft > 0; next = (next + 1) % 2) {
            TSlot& slot = FSlots[next];
            {
                std::unique_lock lock(FLock);
                FChanged.wait(lock, [&] { return !slot.Full || FStopping; });
                if (FStopping) {
                    return;
                }
            }
            // Filled without the lock: a slot that is not full belongs to this thread, and the
            // caller can take the other one meanwhile.
            slot.Rows = Read(slot.Batch);
            {
                const std::lock_guard lock(FLock);
                slot.Full = true;
            }
            FChanged.notify_all();
        }
    });
}

} // namespace Velmoserver
