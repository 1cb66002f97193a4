#pragma once

// Company settings and a recording editor for the factories' tests; the data model's factory is
// registered, so that lists make their items.

#include "RecordingEditor.h"

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"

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
        return {*settings, editor, [this](Gxdataspace::TCustomer*) { ++countryRuleCalls; }, nullptr, 0};
    }

    std::unique_ptr<Clientsettings::TMySettings> settings = std::make_unique<Clientsettings::TMySettings>();
    TRecordingEditor editor;
    int countryRuleCalls = 0;
};

} // namespace CommonsTest
