#pragma once

// One snapshot of the committed data for the statements of a request's connection until it ends;
// it takes no write lock, and nothing may be written in it (ending it is a rollback). Grouping
// reads this way also spares each statement the locking of its own read transaction.
//
// Threads: the request's. Failures: a BEGIN that fails leaves it closed (IsOpen false), replying
// the error when told to; the statements then run each on its own, as without it.

#include "server/framework/db/OnFailure.h"
#include "server/framework/db/RequestConnection.h"

namespace Velmoserver {

class TReadSnapshot
{
public:
    TReadSnapshot(TRequestConnection& connection, bool begin, TOnFailure onFailure);
    TReadSnapshot(const TReadSnapshot&) = delete;
    TReadSnapshot& operator=(const TReadSnapshot&) = delete;
    ~TReadSnapshot();

    bool IsOpen() const { return FOpen; }
    void End();

private:
    TRequestConnection& FConnection;
    bool FOpen;
};

} // namespace Velmoserver
