// The company's price list reaches a new document's products through the store of the window that
// makes the document: its requests go over that window's connection, none over the data core's.
#include "client/commons/factories/PriceListPricing.h"

#include "client/commons/factories/PricingCodes.h"
#include "client/commons/store/ObjectStore.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/PriceListItem.h"
#include "shared/datamodel/products/PriceListItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/Actions.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"

#include <gtest/gtest.h>

namespace {

using namespace Gxdataspace;
using Velmocommons::Currency;

// Prices a product through an object store whose connection replays prepared replies, then
// examines the requests that were sent and the resulting net price. A second recording client
// stands in as the data core's global connection and must receive nothing. The store first asks
// whether the list exists and loads it after a positive answer, so replies have to be queued in
// that order.
constexpr std::uint32_t PriceListId = 7;

// Gives the value of the first field with that name, or an empty string if the request has none.
std::string Field(const Datacore::TRequest& request, std::string_view name)
{
    for (const auto& [key, value] : request.Fields()) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

// The load reply of a price list with one entry: "Mleko" at 3.50 net.
std::vector<std::string> PriceListReply()
{
    // The reply is written by the data model itself, so it has the form that the loading side
    // reads.
    TPriceList stored;
    stored.SetId(PriceListId);
    TPriceListItem& entry = *stored.GetItems()->AddNew();
    entry.GetProduct()->Prop<"name">().SetValue("Mleko");
    // Currency has four decimals, so 35000 is 3.50.
    entry.Prop<"net_price">().SetValue(Currency::FromScaled(35000));
    std::string xml;
    stored.WriteXml(xml, true, false);
    std::vector<std::string> lines;
    Velmocommons::SplitText(U'\n', xml, lines);
    for (std::string& line : lines) {
        // Splitting at the line feed leaves a carriage return on lines that ended with both, and
        // it must not become part of a reply line.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
    }
    return lines;
}

// Member order matters: the global client precedes its registration and the connection precedes
// the store that uses it, so each is destroyed after its user.
class PriceListPricingTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }

    void SetUp() override
    {
        TProduct& product = *products.AddNew();
        // The name matches the entry in the price list, while the price starts at 1.00, so a
        // change to 3.50 is easy to tell from no change.
        product.Prop<"name">().SetValue("Mleko");
        product.Prop<"net_price">().SetValue(Currency::FromScaled(10000));
    }

    std::int64_t NetPrice() const { return products.GetItem(0)->Prop<"net_price">().GetValue().Scaled(); }

    DatacoreTest::TRecordingDatabaseClient global;
    DatacoreTest::TScopedDbClient registration{global};
    ClientTest::TRecordingServerConnection connection;
    Clientcommons::TObjectStore store{connection};
    TProductsList products;
};

TEST_F(PriceListPricingTest, TheListLoadsOverTheWindowsConnection)
{
    // The first reply answers the existence question, the second carries the list.
    connection.replies = {{"YES"}, PriceListReply()};
    Clientcommons::ApplyPriceListToProducts(store, Clientcommons::Pricing::RelationPriceList, PriceListId,
                                            &products);

    // The requests are read by index below, so the count must be right before going on.
    ASSERT_EQ(connection.requests.size(), 2U);
    EXPECT_EQ(Field(connection.requests[0], "action"), std::to_string(Protocol::ActionObjectExists));
    EXPECT_EQ(Field(connection.requests[1], "action"), std::to_string(Protocol::ActionLoadObject));
    for (const Datacore::TRequest& request : connection.requests) {
        EXPECT_EQ(Field(request, "objecttype"), std::to_string(TPriceList::TypeId));
        EXPECT_EQ(Field(request, "id"), std::to_string(PriceListId));
    }
    EXPECT_EQ(NetPrice(), 35000);
    EXPECT_TRUE(global.posts.empty()) << "nothing goes over the data core's connection";
}

TEST_F(PriceListPricingTest, AListTheServerNoLongerHoldsIsAskedForOnlyAndChangesNothing)
{
    // After "NO" there must be no load request, and the product keeps its 10000.
    connection.replies = {{"NO"}};
    Clientcommons::ApplyPriceListToProducts(store, Clientcommons::Pricing::RelationPriceList, PriceListId,
                                            &products);

    ASSERT_EQ(connection.requests.size(), 1U);
    EXPECT_EQ(Field(connection.requests[0], "action"), std::to_string(Protocol::ActionObjectExists));
    EXPECT_EQ(NetPrice(), 10000);
    EXPECT_TRUE(global.posts.empty());
}

} // namespace
