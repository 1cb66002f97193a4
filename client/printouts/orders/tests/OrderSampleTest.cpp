// The designer's sample order: one service at 160 net and 22 %, the company as seller only when the
// settings name its name, NIP and address, and its markup as an order on the edited template.
#include "client/printouts/orders/OrderSample.h"

#include "shared/companysettings/MySettings.h"
#include "client/render/scripts/SheetSizeSource.h"
#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <gtest/gtest.h>

namespace {

// Registers the data model and loads the document texts once for the suite, then gives each test
// fresh settings and currencies. The date is fixed, so the results do not depend on the day of the
// run.
class OrderSampleTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
    }
    // The connection is a member and so already exists when the constructor body hands it on.
    OrderSampleTest() { GxdataspaceTest::LoadTwoCurrencies(connection); }

    DatacoreTest::TRecordingConnection connection;
    Companysettings::TMySettings settings;
    const Velmocommons::TDateTime now = GxdataspaceTest::Date(2026, 3, 14);
};

TEST_F(OrderSampleTest, OneServiceAWeekToComplete)
{
    Gxdataspace::TOrder order;
    // Set here so that the check on the payment terms can show the mode comes from the settings.
    settings.PaymentMode = 1;
    Docoutput::FillSampleOrder(order, settings, now);
    ASSERT_EQ(order.GetItems()->CountNotDeleted(), 1);
    const Gxdataspace::TOrderItem& item = *order.GetItems()->GetOrderItem(0);
    EXPECT_EQ(item.GetProduct()->Prop<"name">().GetValue(), "Jakaś usługa");
    EXPECT_EQ(item.GetProduct()->Prop<"tax_rate">().GetValue(), 22.0);
    EXPECT_EQ(item.GetOrderedQuantity(), 1.0);
    // A week after 14 March 2026, so 21 March.
    EXPECT_EQ(order.GetOrderData()->Prop<"completion_date">().GetValue(), now + 7);
    EXPECT_EQ(order.GetPaymentTerms()->Prop<"mode">().GetValue(), 1u);
    // The settings name no seller in this test, so the sample one has to appear.
    EXPECT_EQ(order.GetIssuer()->Prop<"nip">().GetValue(), "123-456-78-90") << "the sample seller";
}

TEST_F(OrderSampleTest, TheCompanySellsWhenTheSettingsNameItWhole)
{
    settings.SellerName = "Orvanta Handel sp. z o.o.";
    settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
    // Name and address stay filled while the NIP is first missing and then present, so the NIP
    // alone decides.
    for (const char* nip : {"", "1234563218"}) {
        settings.SellerNIP = nip;
        // A new order for each round, because filling adds an item to those already there.
        Gxdataspace::TOrder order;
        Docoutput::FillSampleOrder(order, settings, now);
        // Compares two answers: whether the company became the seller, and whether a NIP was
        // given. With the empty NIP both are false, with the other both are true.
        EXPECT_EQ(order.GetIssuer()->Prop<"name">().GetValue() == settings.SellerName, *nip != '\0') << nip;
    }
}

TEST_F(OrderSampleTest, TheMarkupIsAnOrderOfOneItem)
{
    Companysettings::TOrderTemplate layout;
    Docoutput::TFixedSheetSizeSource a4;
    std::string text;
    // Joins the lines so that a text is found whichever line holds it.
    for (const std::string& line : Docoutput::SampleOrderMarkup(layout, a4, settings, now))
        text += line + "\n";
    // The heading shows that the order kind, the Polish texts and the sample's serial number came
    // together.
    EXPECT_NE(text.find("ZAMÓWIENIE nr Z/1/05/09"), std::string::npos) << text;
    EXPECT_NE(text.find("Jakaś usługa"), std::string::npos);
    EXPECT_NE(text.find("Uwagi przeznaczone dla klienta"), std::string::npos);
    // Item numbers stand in cells of their own, so a second item would bring a cell holding just
    // 2.
    EXPECT_EQ(text.find("<tcell>2</tcell>"), std::string::npos) << "one item only";
}

} // namespace
