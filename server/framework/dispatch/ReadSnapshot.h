#pragma once

// The request connection's read snapshot for a scope: joined when the request already reads in one
// (TRequestConnection::BeginReadSnapshot), else opened here and ended with the scope. Nothing may be
// written in it (ending it is a rollback); a write ends it first.
//
// Threads: the request's. Failures: a BEGIN that fails leaves it closed (IsOpen false), replying
// the error when told to; the statements then run each on its own, as without it.

#include "server/framework/db/OnFailure.h"
#include "server/framework/db/RequestConnection.h"

namespace Velmoserver {

class TReadSnapshot
{
public:
    // Without begin it neither opens nor joins one.
    TReadSnapshot(TRequestConnection& connection, bool begin, TOnFailure onFailure);
    TReadSnapshot(const TReadSnapshot&) = delete;
    TReadSnapshot& operator=(const TReadSnapshot&) = delete;
    ~TReadSnapshot();

    bool IsOpen() const { return FUsed && FConnection.InReadSnapshot(); }
    // Ends the snapshot when this scope opened it; a joined one goes on for the request.
    void End();

private:
    TRequestConnection& FConnection;
    bool FUsed;
    bool FOwned;
};

} // namespace Velmoserver
