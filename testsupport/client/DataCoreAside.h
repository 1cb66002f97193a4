#pragma once

// The data core's own connection stood in for by a recording one while it lives, for the tests that
// show a window sends nothing around its connection: a request sent that way (a query, a cached
// list's load) lands here, answered with nothing. GUI thread only; one at a time.
#include "testsupport/datacore/RecordingDatabaseClient.h"

namespace ClientTest {

using TDataCoreAside = DatacoreTest::TRecordingConnection;

} // namespace ClientTest
