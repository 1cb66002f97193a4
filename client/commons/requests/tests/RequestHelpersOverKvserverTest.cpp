// The request helpers and the currency codes against a real business server on 127.0.0.1 with a
// seeded database.
#include "client/commons/connection/ExtendedRequest.h"
#include "client/commons/requests/CurrencyCodes.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/commons/requests/RelatedOrderInfo.h"
#include "client/commons/requests/ServerChecks.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/business/GxClientFixture.h"
#include "testsupport/business/GxDocumentFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientcommons;

// Runs the helpers against seeded rows. The data model is registered once for the suite, while the
// document rows are inserted anew before each test, so a test may change them with its own SQL.
class RequestHelpersOverKvserverTest : public ServerTest::GxClientFixture
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    void SetUp() override
    {
        // The base set-up comes first because the statements below need the database it prepares.
        ServerTest::GxClientFixture::SetUp();
        for (const std::string& sql : ServerTest::GxDocumentFixtureSql(12)) {
            Sql(sql);
        }
    }

    // Gives the only row of a query. No row and several rows both give "(none)", so a test can
    // stop before using a value that is not unique.
    std::string Single(const std::string& sql) const
    {
        const std::vector<std::string> rows = Rows(sql);
        return rows.size() == 1 ? rows[0] : std::string("(none)");
    }
};

TEST_F(RequestHelpersOverKvserverTest, AProductsStockItemAndItsEventDates)
{
    // Every other product has a stock item: product 6 the third.
    EXPECT_EQ(RequestStockItemId(recorder, 6), 3u);
    // Product 7 lies between two products with stock items, so its answer is 0.
    EXPECT_EQ(RequestStockItemId(recorder, 7), 0u);
    const std::optional<TDateRange> range = RequestStockEventsDateRange(recorder, 3);
    ASSERT_TRUE(range.has_value());
    // The expected range is read from the raw reply to the same action, so the test does not
    // depend on the dates in the seed.
    EXPECT_EQ(*range, ReadDateRange(Extended(Protocol::TExtendedAction::GetStockItemEventsDateRange, "&id=3")));
    // Two empty ranges would also compare equal above; this line rules that out.
    EXPECT_GT(range->first, 0.0);
    EXPECT_LE(range->first, range->last);
}

TEST_F(RequestHelpersOverKvserverTest, AFiscalNameInUseByAnotherProduct)
{
    // The name belongs to a product other than 5, so it counts as taken; the next name belongs to
    // none.
    EXPECT_TRUE(CheckFiscalName(recorder, "TOWAR4", 5));
    EXPECT_FALSE(CheckFiscalName(recorder, "NIEZNANY", 5));
}

TEST_F(RequestHelpersOverKvserverTest, AGoodsDispatchedNoteThatAnInvoiceNamesWasInvoiced)
{
    const int note = ServerTest::KindBase(18) + 1;
    // Makes one invoice name the note by id and type. The following note, note + 1, is named by no
    // invoice and must answer no.
    Sql("UPDATE tb_basicinvoicedata SET inventory_parent_id = " + std::to_string(note) +
        ", inventory_parent_type = 18 WHERE id = " + std::to_string(ServerTest::KindBase(1) + 1));
    EXPECT_TRUE(CheckDocumentOnServer(recorder, 18, note));
    EXPECT_FALSE(CheckDocumentOnServer(recorder, 18, note + 1));
    EXPECT_FALSE(InvoiceHasFiscalReceipt(recorder, 28, 999999));
}

TEST_F(RequestHelpersOverKvserverTest, TheCurrencyCodesAreLoadedOnceAndAgainAfterAReset)
{
    EXPECT_EQ(SmartListCaption(seed.Store(), 1), "PLN");
    EXPECT_EQ(SmartListCaption(seed.Store(), 999), "");
    const std::size_t count = SmartListDictionary(seed.Store()).size();
    EXPECT_GT(count, 1u);
    // The row goes straight into the database, past the loaded dictionary. Until the reset the
    // code of id 999 stays empty; afterwards it is "XTS" and the dictionary has grown by exactly
    // one.
    Sql("INSERT INTO tb_currencies (id, name_pl, iso, denominator, current_rate) VALUES (999, 'Testowa', 'XTS', 1, 1)");
    EXPECT_EQ(SmartListCaption(seed.Store(), 999), "");
    ResetSmartListDictionary(seed.Store());
    EXPECT_EQ(SmartListCaption(seed.Store(), 999), "XTS");
    EXPECT_EQ(SmartListDictionary(seed.Store()).size(), count + 1);
}

TEST_F(RequestHelpersOverKvserverTest, TheRelatedOrderCaptionNamesTheOrderOrSaysNo)
{
    // The captions below are the words of shell 1; shell 0 is put back at the end so that later
    // tests do not inherit it.
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(1));
    const std::string order = Single("SELECT MIN(id) FROM tb_orders");
    ASSERT_NE(order, "(none)");
    const std::string number = Single("SELECT d.serial_no FROM tb_orders o JOIN tb_basicdocumentdata d ON "
                                      "d.id = o.basic_document_data WHERE o.id = " + order);
    // Scope 3 selects the final settlement text, with the serial number read by SQL above as the
    // expected number.
    const TRelatedOrderInfo final =
        RelatedOrderInfoText(seed.Store(), static_cast<std::uint32_t>(std::stoul(order)), 3);
    EXPECT_TRUE(final.orderExists);
    EXPECT_EQ(final.caption, "Order: " + number + " / final settlement");
    // Id 999999 is asked for and not found, while id 0 further down returns before the store is
    // used; both must give the same caption.
    const TRelatedOrderInfo missing = RelatedOrderInfoText(seed.Store(), 999999, 1);
    EXPECT_FALSE(missing.orderExists);
    EXPECT_EQ(missing.caption, "Order: NO");
    EXPECT_EQ(RelatedOrderInfoText(seed.Store(), 0, 1).caption, "Order: NO");
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(0));
}

} // namespace
