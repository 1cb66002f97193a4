// Documents made and cloned over a real business server on 127.0.0.1: a saved order cloned as a
// new one, a new invoice's recipient given its country from the countries dictionary, and its
// products priced by the company's price list.
#include "client/commons/documentfactories/OrderFactories.h"
#include "client/commons/factories/InvoiceFactory.h"
#include "testsupport/business/GxClientFixture.h"
#include "testsupport/business/GxDocumentFixture.h"
#include "testsupport/client/RecordingEditor.h"
#include "testsupport/connection/SeedStore.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"

#include <gtest/gtest.h>

namespace {

using namespace Gxdataspace;

// RegisterDataModel runs once for the suite, before a test builds its first TOrder, TCustomer or
// TProductsList. This static SetUpTestSuite hides one of the base class, so a base version would
// have to be called from here.
class FactoriesOverKvserverTest : public ServerTest::GxClientFixture
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }
};

TEST_F(FactoriesOverKvserverTest, ASavedOrderIsClonedWithItsItemsWithoutItsNumber)
{
    for (const std::string& sql : ServerTest::GxDocumentFixtureSql(3)) {
        Sql(sql);
    }
    // The orders of the fixture have their own block of ids.
    const std::string id = std::to_string(ServerTest::KindBase(60) + 2);
    // The number sits in the header row that the order points to through basic_document_data,
    // hence the join. It must be non-empty here, or the empty number expected of the copy would
    // prove nothing.
    const std::vector<std::string> number = Rows(
        "SELECT d.serial_no FROM tb_orders o JOIN tb_basicdocumentdata d ON d.id = o.basic_document_data WHERE o.id = " + id);
    ASSERT_EQ(number.size(), 1u);
    ASSERT_FALSE(number[0].empty());
    Companysettings::TMySettings settings;
    CommonsTest::TRecordingEditor editor;
    // Starting values that no expectation below accepts: if the editor is never called, -1 and
    // "(not edited)" fail the test, whereas an empty serialNo would pass unnoticed.
    int items = -1;
    std::string serialNo = "(not edited)";
    std::uint32_t assistant = 0;
    // The copy is looked at while the editor holds it, and its values go into locals for the
    // checks after the call. The cast to a reference throws when the object is not a TOrder.
    editor.inspect = [&](Datacore::TBasicDataObject& object) {
        auto& copy = dynamic_cast<TOrder&>(object);
        items = copy.GetItems()->CountNotDeleted();
        serialNo = copy.Header<"serial_no">().GetValue();
        assistant = copy.GetOrderData()->Prop<"customer_assistant">().GetValue();
        EXPECT_EQ(copy.GetId(), 0u);
        EXPECT_TRUE(copy.GetItems()->GetItem(0)->IsInserted());
    };
    // The 5 that ends the braces is the value expected back as the copy's customer_assistant.
    EXPECT_EQ(Clientcommons::CloneOrder(static_cast<std::uint32_t>(std::stoul(id)),
                                        {settings, editor, ConnectionTest::Seed().Store(), {}, nullptr, 5}),
              0u);
    EXPECT_EQ(serialNo, "");
    EXPECT_EQ(items, 3);
    EXPECT_EQ(assistant, 5u);
}

TEST_F(FactoriesOverKvserverTest, TheCompanysCountryRuleGivesARecipientTheCountryOfItsNumber)
{
    // The id is looked up, not written down, because the recipient's country is compared with the
    // row's id and not with 'DE'.
    const std::vector<std::string> germany = Rows("SELECT id FROM tb_countries WHERE value = 'DE'");
    ASSERT_EQ(germany.size(), 1u);
    Companysettings::TMySettings settings;
    CommonsTest::TRecordingEditor editor;
    TCustomer customer;
    // Only a name and a number are set. The country read in the editor therefore has to come from
    // the "DE" that starts the number, in spite of the space and dashes after it.
    customer.Prop<"name">().SetValue("Müller GmbH");
    customer.Prop<"nip">().SetValue("DE 123-456-789");
    std::uint32_t country = 0;
    std::uint32_t nipType = 0;
    editor.inspect = [&](Datacore::TBasicDataObject& object) {
        const TCustomer& recipient = *dynamic_cast<TBasicInvoice&>(object).GetRecipient();
        country = recipient.Prop<"country">().GetValue();
        nipType = recipient.Prop<"nip_type">().GetValue();
    };
    TDocumentType kind = 1;
    Clientcommons::NewInvoice(
        kind, false, &customer, nullptr,
        {settings, editor, ConnectionTest::Seed().Store(), Clientcommons::CompanyCountryRule(), nullptr, 0});
    EXPECT_EQ(country, static_cast<std::uint32_t>(std::stoul(germany[0])));
    EXPECT_EQ(nipType, 2u);
}

TEST_F(FactoriesOverKvserverTest, TheProductsTakeThePricesOfTheCompanysPriceListWhenItExists)
{
    for (const std::string& sql : ServerTest::GxDocumentFixtureSql(1)) {
        Sql(sql);
    }
    // The one row added to price list 1 belongs to product 3. Of the two products below, "Towar 3"
    // is to take its price and the other has no row to take one from.
    Sql("INSERT INTO tb_pricelistitems (id, product, net_price, gross_price, calc_by, price_resolution, price_list) "
        "VALUES (1, 3, 99.0, 121.77, 1, 2, 1)");
    // Each call makes its own settings, editor and products, so the second call starts from 300000
    // again and not from a price set by the first. Scaled values have four decimal places: 99.0 in
    // the table reads as 990000, and 300000 is 30.
    const auto netPrices = [this](std::uint32_t priceList) {
        Companysettings::TMySettings settings;
        settings.PriceListId = priceList;
        settings.PriceListRelation = 1;
        CommonsTest::TRecordingEditor editor;
        TProductsList products;
        for (const char* name : {"Towar 3", "Towar spoza cennika"}) {
            TProduct& product = *products.AddNew();
            product.Prop<"name">().SetValue(name);
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(300000));
            product.Prop<"calc_by">().SetValue(1u);
        }
        TDocumentType kind = 1;
        Clientcommons::NewInvoice(kind, false, nullptr, &products,
                                  {settings, editor, ConnectionTest::Seed().Store(), {}, nullptr, 0});
        // The prices are read from the list handed in by pointer, in the order of adding, so the
        // test expects NewInvoice to price the caller's own products.
        return std::vector<std::int64_t>{products.GetItem(0)->Prop<"net_price">().GetValue().Scaled(),
                                         products.GetItem(1)->Prop<"net_price">().GetValue().Scaled()};
    };
    EXPECT_EQ(netPrices(1), (std::vector<std::int64_t>{990000, 300000}));
    // A price list that is gone leaves the prices as they were.
    EXPECT_EQ(netPrices(77), (std::vector<std::int64_t>{300000, 300000}));
}

} // namespace
