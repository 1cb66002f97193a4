#pragma once

#include "server/framework/backup/ArchiveReader.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

namespace Velmoserver {

// Reads a source on a thread of its own, a few pieces ahead of its reader, so that inflating a
// compressed archive overlaps with restoring the rows read before. The bytes come in the source's
// order; what the source raised is raised to the reader once the bytes before it are taken.
class TReadAheadSource
{
public:
    explicit TReadAheadSource(TArchiveSource source);
    TReadAheadSource(const TReadAheadSource&) = delete;
    TReadAheadSource& operator=(const TReadAheadSource&) = delete;
    // Stops the reading thread, also in the middle of the source.
    ~TReadAheadSource();

    // As a TArchiveSource: at most size bytes, 0 at the source's end.
    std::size_t Read(char* buffer, std::size_t size);

private:
    void ReadAhead();

    TArchiveSource FSource;
    std::mutex FLock;
    std::condition_variable FChanged;
    std::deque<std::string> FPieces; // read ahead, not yet taken
    bool FEnded = false;
    bool FStopping = false;
    std::exception_ptr FFailure;
    std::string FTaking; // the piece the reader takes from
    std::size_t FTaken = 0;
    std::thread FThread;
};

} // namespace Velmoserver
