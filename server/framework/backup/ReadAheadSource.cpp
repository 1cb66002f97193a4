/*
 * Two threads meet at a queue of pieces guarded by FLock. ReadAhead waits for room in it, calls
 * the source with the lock released and appends what came; Read waits for a piece or the end.
 * FChanged serves both directions, so each change of the queue or the flags is followed by a
 * wake-up. The piece in FTaking belongs to the reader alone and is copied from without the lock.
 */
#include "server/framework/backup/ReadAheadSource.h"

#include <algorithm>
#include <cstring>

namespace Velmoserver {

namespace {

constexpr std::size_t PieceSize = 1 << 18;
// Enough to keep the reader busy while the next piece is read, little enough to hold.
constexpr std::size_t PiecesAhead = 4;

} // namespace

// FThread is declared last in the class, so the members ReadAhead uses exist before the thread
// starts.
TReadAheadSource::TReadAheadSource(TArchiveSource source)
    : FSource(std::move(source)), FThread([this] { ReadAhead(); })
{
}

TReadAheadSource::~TReadAheadSource()
{
    {
        const std::lock_guard lock(FLock);
        FStopping = true;
    }
    FChanged.notify_all();
    FThread.join();
}

std::size_t TReadAheadSource::Read(char* buffer, std::size_t size)
{
    if (FTaken == FTaking.size()) {
        std::unique_lock lock(FLock);
        FChanged.wait(lock, [this] { return !FPieces.empty() || FEnded; });
        // The queue is looked at before FFailure, so pieces read before a failure are still handed
        // out.
        if (FPieces.empty()) {
            if (FFailure) {
                std::rethrow_exception(FFailure);
            }
            return 0;
        }
        FTaking = std::move(FPieces.front());
        FPieces.pop_front();
        FTaken = 0;
        lock.unlock();
        FChanged.notify_all();
    }
    const std::size_t count = std::min(size, FTaking.size() - FTaken);
    std::memcpy(buffer, FTaking.data() + FTaken, count);
    FTaken += count;
    return count;
}

void TReadAheadSource::ReadAhead()
{
    std::exception_ptr failure;
    try {
        for (;;) {
            {
                std::unique_lock lock(FLock);
                FChanged.wait(lock, [this] { return FPieces.size() < PiecesAhead || FStopping; });
                if (FStopping) {
                    return;
                }
            }
            std::string piece(PieceSize, '\0');
            // A source may give less than was asked; only an empty piece means its end.
            piece.resize(FSource(piece.data(), piece.size()));
            if (piece.empty()) {
                break;
            }
            {
                const std::lock_guard lock(FLock);
                FPieces.push_back(std::move(piece));
            }
            FChanged.notify_all();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    {
        const std::lock_guard lock(FLock);
        FFailure = failure;
        FEnded = true;
    }
    FChanged.notify_all();
}

} // namespace Velmoserver
