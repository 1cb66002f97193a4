#pragma once

// The start every window test over kvserver shares: the data model registered once for the suite,
// the administrator logged in, and before each test the base's own set-up, the server's start
// checked and the client's first language active. A fixture that seeds more calls
// ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp()) (or the settings one's) first.
// The client's today is held from the fixture's start, so that the documents a test makes, the
// dates its windows propose and the day the test expects stay one day even across midnight.
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/files/FixedToday.h"
#include "testsupport/files/SettingsTestFolder.h"

#include <gtest/gtest.h>

namespace ClientTest {

template <typename TBase> class TOverKvserver : public TBase
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        TBase::SetUp();
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
    }

    TestSupport::TFixedToday fixedToday;
    TLoggedInKvServer server;
};

using TKvServerWindowTest = TOverKvserver<testing::Test>;
// With the settings files in a folder of the test's own.
using TKvServerSettingsTest = TOverKvserver<SettingsTestFolder>;

} // namespace ClientTest
