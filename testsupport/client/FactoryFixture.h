#pragma once

// Company settings and a recording editor for the tests of the client commons' document
// factories; the data model's factory is registered, so that lists make their items.

#include "testsupport/client/RecordingEditor.h"

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <memory>

namespace CommonsTest {

class FactoryFixture : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // The context of the settings and the editor; the country rule counts its parties.
    Clientcommons::TFactoryContext Context()
    {
        return {*settings, editor, store, [this](Gxdataspace::TCustomer*) { ++countryRuleCalls; },
                nullptr,   0};
    }

    // The day the factories date documents by is the day the tests expect.
    TestSupport::TFixedToday fixedToday{2024, 2, 29};
    std::unique_ptr<Companysettings::TMySettings> settings = std::make_unique<Companysettings::TMySettings>();
    TRecordingEditor editor;
    // Nothing here reaches a server: the factories' loads would stand out as its requests.
    ClientTest::TRecordingServerConnection connection;
    Clientcommons::TObjectStore store{connection};
    int countryRuleCalls = 0;
};

} // namespace CommonsTest
