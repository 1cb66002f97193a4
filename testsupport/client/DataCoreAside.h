#pragma once

// The data core's own connection stood in for by a recording one while it lives, for the tests that
// show a window sends nothing around its connection: a request sent that way lands here, answered
// with nothing. GUI thread only; one at a time.
#include "shared/datacore/requests/DatabaseClient.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"

namespace ClientTest {

class TDataCoreAside
{
public:
    TDataCoreAside() : FPrevious(Datacore::SetDbClient(&client)) {}
    ~TDataCoreAside() { Datacore::SetDbClient(FPrevious); }
    TDataCoreAside(const TDataCoreAside&) = delete;
    TDataCoreAside& operator=(const TDataCoreAside&) = delete;

    DatacoreTest::TRecordingDatabaseClient client;

private:
    Datacore::TDatabaseClient* FPrevious;
};

} // namespace ClientTest
