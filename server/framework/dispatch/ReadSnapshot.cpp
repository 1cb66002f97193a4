/*
 * Opens or joins a connection's read snapshot and ends only one it opened.
 */
#include "server/framework/dispatch/ReadSnapshot.h"

namespace Velmoserver {

TReadSnapshot::TReadSnapshot(TRequestConnection& connection, bool begin, TOnFailure onFailure)
    : FConnection(connection), FUsed(begin),
      FOwned(begin && !connection.InReadSnapshot() && connection.BeginReadSnapshot(onFailure))
{
}

TReadSnapshot::~TReadSnapshot()
{
    End();
}

void TReadSnapshot::End()
{
    if (FOwned) {
        // Cleared first, so after an explicit End the destructor does not end the snapshot again.
        FOwned = false;
        FConnection.EndReadSnapshot();
    }
}

} // namespace Velmoserver
