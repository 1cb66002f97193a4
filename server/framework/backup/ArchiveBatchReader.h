#pragma once

#include "server/framework/backup/ArchiveValues.h"
#include "server/framework/backup/BackupArchive.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Velmoserver {

class TArchiveReader;

// A table's rows read from an archive into batches for its insert statements. For many rows, the
// next batch is read on a thread of its own while the rows before go in: reading and converting the
// values costs about a quarter of putting the rows in. What the reading raised is raised by Next once
// the batches before it are taken.
class TArchiveBatchReader
{
public:
    // rowCount rows of the columns, at most batchRows to a batch and about limits.BatchBytes of texts;
    // the reader is the object's until it goes.
    TArchiveBatchReader(TArchiveReader& reader, bool longForm, const std::vector<int>& columns,
                        std::uint32_t rowCount, std::uint32_t batchRows, const TRestoreLimits& limits);
    TArchiveBatchReader(const TArchiveBatchReader&) = delete;
    TArchiveBatchReader& operator=(const TArchiveBatchReader&) = delete;
    // Stops the reading thread, also in the middle of the rows.
    ~TArchiveBatchReader();

    // The next batch, valid until the next call, with its number of rows; nullptr after the last.
    const TArchiveBatch* Next(std::uint32_t& rows);

private:
    struct TSlot
    {
        TArchiveBatch Batch;
        std::uint32_t Rows = 0;
        bool Full = false;
    };

    // Fills the batch with the next rows, as many as fit; their number.
    std::uint32_t Read(TArchiveBatch& batch);
    void ReadAhead();

    TArchiveReader& FReader;
    const bool FLongForm;
    const std::vector<int>& FColumns;
    const std::uint32_t FBatchRows;
    const TRestoreLimits FLimits;
    std::uint32_t FLeft; // rows not yet read
    std::array<TSlot, 2> FSlots;
    std::size_t FNext = 0; // the slot that Next returns next
    bool FTaking = false;  // the slot before FNext is the caller's
    std::mutex FLock;
    std::condition_variable FChanged;
    bool FStopping = false;
    bool FEnded = false;
    std::exception_ptr FFailure;
    std::thread FThread;
};

} // namespace Velmoserver
