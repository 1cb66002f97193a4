#pragma once

// Rows of a goods-moving list (materials: their quantity is the plain quantity of the row) over the
// recording connection, for the stock and fiscal request tests.

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/Material.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"

#include <gtest/gtest.h>

#include <string>

namespace GxdataspaceTest {

class StockRecordsFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    Gxdataspace::TMaterial& AddRow(const std::string& name, double quantity, std::uint32_t stockItem = 0,
                                   double available = 0)
    {
        auto* row = new Gxdataspace::TMaterial();
        EXPECT_TRUE(rows.AddItem(row));
        row->GetProduct()->Prop<"name">().SetValue(name);
        row->SetQuantity(quantity);
        row->stockItemId = stockItem;
        row->availableQuantity = available;
        return *row;
    }

    Gxdataspace::TMaterial& Row(int index) { return *static_cast<Gxdataspace::TMaterial*>(rows.GetRecordAt(index)); }

    DatacoreTest::TRecordingConnection connection;
    Gxdataspace::TMaterialsList rows;
};

} // namespace GxdataspaceTest
