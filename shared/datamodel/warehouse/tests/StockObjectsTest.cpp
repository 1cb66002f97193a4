// Stock items, stocks and stock item events: their parts, their first values and their stream form
// under an older data version.

#include "shared/datacore/wire/BinaryStream.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/warehouse/Stock.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/foundation/dates/DateUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Gxdataspace;

namespace {

// Checks which parts the stock objects build, the values they start with, and what survives a trip
// through XML or a binary stream. The data model is registered once, before the first test creates
// an object.
class StockObjectsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }
};

TEST_F(StockObjectsTest, StockItemParts)
{
    TStockItem item;
    // The same number that a new TStock has as its id, so a fresh item already refers to that
    // stock.
    EXPECT_EQ(item.Prop<"stock">().GetValue(), 1u);
    ASSERT_EQ(item.GetSubObjectCount(), 5);
    EXPECT_EQ(item.GetSubObject(0), item.GetProduct());
    EXPECT_TRUE(item.GetProduct()->IsReferential());
    // Link columns in sub-object order. The gap after 1513 is real: 1514 links the item list of
    // TStock.
    const std::uint16_t links[] = {1512, 1513, 1517, 1518, 1519};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(item.GetSubObject(i)->GetLinkColumn(), links[i]);
    EXPECT_DOUBLE_EQ(item.GetQuantity()->Prop<"value">().GetValue(), 0);

    // With true as the third argument no parts are built and their getters return null, while the
    // item's own properties still get their defaults.
    TStockItem light(nullptr, 0, true);
    EXPECT_EQ(light.GetSubObjectCount(), 0);
    EXPECT_EQ(light.GetProduct(), nullptr);
    EXPECT_EQ(light.Prop<"stock">().GetValue(), 1u);
}

TEST_F(StockObjectsTest, StockItemXmlNestsItsPartsInOrder)
{
    TStockItem item;
    item.GetProduct()->Prop<"name">().SetValue("Śruba");
    item.GetMinTotal()->Prop<"value">().SetValue(4);
    std::string xml;
    item.WriteXml(xml, true, true);
    std::size_t at = 0;
    for (const char* link : {"1512", "1513", "1517", "1518", "1519"}) {
        SCOPED_TRACE(link);
        // Each search starts at the previous hit, so a part written too early is not found and the
        // test stops there.
        const std::size_t found = xml.find(std::string("linkcolumn=\"") + link + "\"", at);
        ASSERT_NE(found, std::string::npos);
        at = found;
    }
    TStockItem copy;
    ASSERT_TRUE(copy.UpdateFromXmlText(xml, false));
    EXPECT_EQ(copy.GetProduct()->Prop<"name">().GetValue(), "Śruba");
    EXPECT_DOUBLE_EQ(copy.GetMinTotal()->Prop<"value">().GetValue(), 4);
    // Had the 4 been read into the wrong part, it could show up here; an untouched part must still
    // read 0.
    EXPECT_DOUBLE_EQ(copy.GetMinAvailable()->Prop<"value">().GetValue(), 0);
}

TEST_F(StockObjectsTest, StockIsTheSingleStock)
{
    TStock stock;
    EXPECT_EQ(stock.GetId(), 1u);
    ASSERT_NE(stock.GetItems(), nullptr);
    EXPECT_EQ(stock.GetItems()->GetLinkColumn(), 1514);
    EXPECT_EQ(stock.GetItems()->GetQuery().GetQueryId(), 78u);
    TStock light(nullptr, 0, true);
    EXPECT_EQ(light.GetId(), 1u);
    EXPECT_EQ(light.GetItems(), nullptr);
}

TEST_F(StockObjectsTest, EventIsStampedWhenMade)
{
    // Two clock readings enclose the construction. The bounds are inclusive because successive
    // readings may be equal.
    const double before = Velmocommons::Now();
    TStockItemEvent event;
    const double after = Velmocommons::Now();
    EXPECT_GE(event.Prop<"time">().GetValue(), before);
    EXPECT_LE(event.Prop<"time">().GetValue(), after);
    ASSERT_EQ(event.GetSubObjectCount(), 3);
    EXPECT_EQ(event.GetQuantityChange()->GetLinkColumn(), 1557);
    EXPECT_EQ(event.GetUpdatedQuantity()->GetLinkColumn(), 1558);
    EXPECT_EQ(event.GetUsedQuantityChange()->GetLinkColumn(), 1566);
    EXPECT_EQ(TStockItemEvent(nullptr, 0, true).GetSubObjectCount(), 0);
}

// A stream of an older data version has no columns 1559-1568: they keep their defaults.
TEST_F(StockObjectsTest, EventFromOlderStreamKeepsNewColumnDefaults)
{
    TStockItemEvent written;
    written.SetId(7);
    written.Prop<"description">().SetValue("WZ 1/2026");
    written.Prop<"document_id">().SetValue(12);
    written.Prop<"purchase_price_resolution">().SetValue(4);
    written.Prop<"order_id">().SetValue(99);
    // Written as an older client did: only the columns of its version.
    std::string bytes;
    Datacore::TStreamWriter stream(bytes);
    // The id leads the stream and the properties follow in index order, which is the layout
    // LoadFromStream is given below.
    stream.WriteInt<std::uint32_t>(written.GetId());
    for (int i = 0; i < written.GetPropertyCount(); ++i) {
        const Datacore::TObjectProperty& property = *written.GetProperty(i);
        // An empty since-version marks a column that the older layout already has. The others are
        // skipped, so the 4 and the 99 set above never reach the bytes.
        if (property.GetSinceVersion().empty())
            property.WriteToStream(stream);
    }
    TStockItemEvent read;
    Datacore::TStreamReader reader(bytes);
    // The bytes hold no version of their own, so the caller has to name the one they were written
    // under.
    read.LoadFromStream(reader, "GX310ORV18");
    EXPECT_EQ(read.GetId(), 7u);
    EXPECT_EQ(read.Prop<"description">().GetValue(), "WZ 1/2026");
    EXPECT_EQ(read.Prop<"document_id">().GetValue(), 12u);
    // The default 2, not the 4 set on the written event.
    EXPECT_EQ(read.Prop<"purchase_price_resolution">().GetValue(), 2);
    EXPECT_EQ(read.Prop<"sale_price_resolution">().GetValue(), 2);
    EXPECT_EQ(read.Prop<"order_id">().GetValue(), 0u);
    EXPECT_EQ(read.Prop<"supply_source_type">().GetValue(), 0u);
}

} // namespace
