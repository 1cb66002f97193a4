#include "server/framework/dispatch/ReadSnapshot.h"

namespace Velmoserver {

TReadSnapshot::TReadSnapshot(TRequestConnection& connection, bool begin, TOnFailure onFailure)
    : FConnection(connection), FOpen(begin && connection.ExecuteSql("BEGIN DEFERRED TRANSACTION", onFailure))
{
}

TReadSnapshot::~TReadSnapshot()
{
    End();
}

void TReadSnapshot::End()
{
    if (FOpen) {
        FOpen = false;
        FConnection.ExecuteSql("ROLLBACK TRANSACTION", TOnFailure::Quiet);
    }
}

} // namespace Velmoserver
