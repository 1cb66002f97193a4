// The stock and fiscal look-ups: the request fields in order, and the reply lines applied to rows.

#include "StockRecordsFixture.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/products/StockRequests.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/values/DbValueUtils.h"

using namespace Gxdataspace;
using Datacore::TRequest;
using Velmocommons::Currency;

namespace {

using StockRequestsTest = GxdataspaceTest::StockRecordsFixture;

// An invoice as far as the VAT rate of its rows is concerned.
class TTestInvoice : public TBasicInvoice
{
public:
    // The due date plays no part in these tests, so a fixed value is enough.
    Velmocommons::TDateTime GetPaymentDueDate() const override { return 0; }
};

// Turns a braced list into a vector that can be compared with a request's fields. The call's
// parentheses also keep the commas inside the braces from splitting the arguments of the EXPECT_EQ
// macro.
std::vector<TRequest::TField> Fields(std::initializer_list<TRequest::TField> fields) { return fields; }

// The product names travel as Base64 text, so expected values are encoded the same way.
std::string Names(const std::string& text) { return Velmocommons::StrConv_Base64Encode(text); }

// One reply line and what it should parse to. A null unit means that none is expected; price and
// decimals count only when hasPrice is set, and the values after applied only when it is true.
struct TStockLineCase
{
    const char* line;
    bool applied;
    std::uint32_t id;
    double available;
    const char* unit;
    bool hasPrice;
    std::int64_t priceScaled;
    int decimals;
};

// Prices are scaled by 10000, so 19.99 is 199900. A price is taken only when the decimals field
// follows it: "12;4.5;szt;19.99" yields none. A unit of spaces counts as no unit. An id alone is
// not enough for a reply, while ";;" is accepted with 0 for both numbers.
const TStockLineCase StockLines[] = {
    {"12;4.5;;19.99;2", true, 12, 4.5, nullptr, true, 199900, 2},
    {"12;4.5;szt;19.99", true, 12, 4.5, "szt", false, 0, 0},
    {"12;4.5;kg", true, 12, 4.5, "kg", false, 0, 0},
    {"3;-1e2", true, 3, -100, nullptr, false, 0, 0},
    {"9;0;  ;0.1234;4", true, 9, 0, nullptr, true, 1234, 4},
    {"", false, 0, 0, nullptr, false, 0, 0},
    {"   ", false, 0, 0, nullptr, false, 0, 0},
    {"12", false, 0, 0, nullptr, false, 0, 0},
    {";", false, 0, 0, nullptr, false, 0, 0},
    {";;", true, 0, 0, nullptr, false, 0, 0},
};

TEST(StockReplyLines, ParsedFieldByField)
{
    for (const TStockLineCase& c : StockLines) {
        SCOPED_TRACE(c.line);
        const std::optional<TStockReplyLine> reply = ParseStockReplyLine(c.line);
        ASSERT_EQ(reply.has_value(), c.applied);
        if (!reply)
            continue;
        EXPECT_EQ(reply->stockItemId, c.id);
        EXPECT_DOUBLE_EQ(reply->availableQuantity, c.available);
        EXPECT_EQ(reply->unit.has_value(), c.unit != nullptr);
        // An EXPECT does not end the test on failure, so the optional is tested again before it is
        // read.
        if (c.unit != nullptr && reply->unit) {
            EXPECT_EQ(*reply->unit, c.unit);
        }
        EXPECT_EQ(reply->purchasePrice.has_value(), c.hasPrice);
        if (c.hasPrice && reply->purchasePrice) {
            EXPECT_EQ(reply->purchasePrice->Scaled(), c.priceScaled);
            EXPECT_EQ(reply->purchasePriceDecimals, c.decimals);
        }
    }
}

// Bad text in the quantity, the id or the price raises, in contrast to missing fields, which only
// give an empty result. The list refresh relies on this to stop before it changes a row.
TEST(StockReplyLines, MalformedNumbersRaise)
{
    for (const char* line : {"12;abc", "-;1", "12;4.5;;x;2"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(ParseStockReplyLine(line), Velmocommons::Exception);
    }
}

TEST(FiscalReplyLines, ParsedFieldByField)
{
    const auto full = ParseFiscalReplyLine("5;1;23;Chleb żytni");
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->fiscal);
    EXPECT_DOUBLE_EQ(full->vatRate, 23);
    ASSERT_TRUE(full->fiscalName);
    EXPECT_EQ(*full->fiscalName, "Chleb żytni");

    // A line without the fourth field is still valid and leaves the name unset, and a rate of -1
    // is passed on as it stands.
    const auto noName = ParseFiscalReplyLine("5;0;-1");
    ASSERT_TRUE(noName);
    EXPECT_FALSE(noName->fiscal);
    EXPECT_DOUBLE_EQ(noName->vatRate, -1);
    EXPECT_FALSE(noName->fiscalName);

    // Two fields are too few: the rate is required.
    EXPECT_FALSE(ParseFiscalReplyLine("5;1"));
    EXPECT_FALSE(ParseFiscalReplyLine(""));
}

TEST_F(StockRequestsTest, ListRequestCarriesNamesAndOptionsInOrder)
{
    AddRow("Śruba", 1);
    // The deleted row sits between the live ones, so a mistake in pairing lines with rows would
    // show.
    AddRow("Nakrętka", 1).SetDeleted(true);
    AddRow("Podkładka", 1);
    TStockAvailabilityOptions options;
    options.includeAvailability = true;
    // The two options combine to the 6 expected in the request.
    options.availabilityOption = TStockAvailabilityOptions::CountOrdered | TStockAvailabilityOptions::CountPlannedSupplies;
    options.orderedMode = 3;
    options.orderedStartDate = Velmocommons::SqlTextToDate("2026-01-01");
    options.orderedEndDate = Velmocommons::SqlTextToDate("2026-01-31");
    options.suppliesMode = 5;
    // The end date of the supplies is left unset on purpose; it still goes out, as 1899-12-30, the
    // zero day of the date type.
    options.suppliesStartDate = Velmocommons::SqlTextToDate("2026-02-01");
    // Two lines for three rows are enough, since only two rows are live.
    connection.client.AddReply({"1;1", "2;2"});
    rows.RefreshStockInfoWithOptions(connection.Sender(), options);
    ASSERT_EQ(connection.client.posts.size(), 1u);
    // The fields are compared in order. Each name is followed by a line break, the last one
    // included.
    EXPECT_EQ(connection.client.LastRequest().Fields(),
              Fields({{"action", "51"},
                      {"exaction", "22"},
                      {"productnames", Names("Śruba\r\nPodkładka\r\n")},
                      {"stocksincludeavailability", "1"},
                      {"stocksavailabilityoption", "6"},
                      {"stocksavailabilityordered", "3"},
                      {"stocksavailabilityorderedstartdate", "2026-01-01"},
                      {"stocksavailabilityorderedenddate", "2026-01-31"},
                      {"stocksavailabilitysupplies", "5"},
                      {"stocksavailabilitysuppliesstartdate", "2026-02-01"},
                      {"stocksavailabilitysuppliesenddate", "1899-12-30"}}));
    EXPECT_EQ(Row(0).stockItemId, 1u);
    EXPECT_EQ(Row(1).stockItemId, 0u);
    // The second reply line belongs to list row 2, because row 1 was not asked for.
    EXPECT_EQ(Row(2).stockItemId, 2u);
}

TEST_F(StockRequestsTest, ListRequestWithoutAvailabilityHasNoOptions)
{
    AddRow("a", 1);
    connection.client.AddReply({"4;2.5"});
    rows.RefreshStockInfo(connection.Sender(), false);
    // Without availability the option, mode and date fields are left out altogether, not sent with
    // zeros.
    EXPECT_EQ(connection.client.LastRequest().Fields(),
              Fields({{"action", "51"}, {"exaction", "22"}, {"productnames", Names("a\r\n")},
                      {"stocksincludeavailability", "0"}}));
    EXPECT_EQ(Row(0).stockItemId, 4u);
    // The quantity in the reply is taken even though availability was not asked for.
    EXPECT_DOUBLE_EQ(Row(0).availableQuantity, 2.5);
}

TEST_F(StockRequestsTest, ReplyLinesAppliedToRowsNotDeleted)
{
    // The 99s tell a row that was left alone from one that was reset to 0.
    AddRow("a", 1, 99, 99).GetProduct()->Prop<"unit_type">().SetValue("szt");
    AddRow("b", 1, 99, 99).SetDeleted(true);
    AddRow("c", 1, 99, 99).GetProduct()->Prop<"unit_type">().SetValue("szt");
    AddRow("d", 1, 99, 99);
    Row(0).stockPurchasePrice = Currency::FromScaled(70000);
    Row(0).stockPurchasePriceDecimals = 3;
    // Lines one to three go to rows 0, 2 and 3, and the fourth has no row. The blank second line
    // resets row 2.
    connection.client.AddReply({"12;4.5;;19.99;2", "  ", "13;1;kg;5", "extra line"});
    rows.RefreshStockInfo(connection.Sender(), true);
    EXPECT_EQ(Row(0).stockItemId, 12u);
    EXPECT_DOUBLE_EQ(Row(0).availableQuantity, 4.5);
    // The empty unit field keeps the unit the product already had, whereas "kg" below is taken
    // over.
    EXPECT_EQ(Row(0).GetProduct()->Prop<"unit_type">().GetValue(), "szt");
    // The stock item changed from 99 to 12, so the new price replaces the old 7.0 and its 3
    // decimals.
    EXPECT_EQ(Row(0).stockPurchasePrice.Scaled(), 199900);
    EXPECT_EQ(Row(0).stockPurchasePriceDecimals, 2);
    EXPECT_EQ(Row(1).stockItemId, 99u);
    EXPECT_EQ(Row(2).stockItemId, 0u);
    EXPECT_DOUBLE_EQ(Row(2).availableQuantity, 0);
    EXPECT_EQ(Row(3).stockItemId, 13u);
    EXPECT_EQ(Row(3).GetProduct()->Prop<"unit_type">().GetValue(), "kg");
    // The line ends with a price but has no decimals field, so no price is taken.
    EXPECT_EQ(Row(3).stockPurchasePrice.Scaled(), 0);
}

TEST_F(StockRequestsTest, NothingChangesOnShortDamagedOrFailedReplies)
{
    AddRow("a", 1, 5, 5);
    AddRow("b", 1, 6, 6);
    // One line for two rows: the refresh ends quietly and does not apply even the line it has.
    connection.client.AddReply({"1;1"});
    rows.RefreshStockInfo(connection.Sender(), false);
    // The first line is good, but the second raises while the lines are being read, before the
    // first is applied.
    connection.client.AddReply({"1;1", "2;x"});
    EXPECT_THROW(rows.RefreshStockInfo(connection.Sender(), false), Velmocommons::Exception);
    // A reply that starts with FAIL is raised as a database error by the request itself.
    connection.client.AddReply({"FAIL", "5", "Database error"});
    EXPECT_THROW(rows.RefreshStockInfo(connection.Sender(), false), Datacore::EDatabaseError);
    EXPECT_EQ(connection.client.posts.size(), 3u);
    // Checked once, after all three attempts, so a change made by any one of them would show.
    EXPECT_EQ(Row(0).stockItemId, 5u);
    EXPECT_EQ(Row(1).stockItemId, 6u);
    EXPECT_DOUBLE_EQ(Row(1).availableQuantity, 6);
}

TEST_F(StockRequestsTest, NoRequestForDeletedRowsOrRowsWithoutProduct)
{
    AddRow("a", 1).SetDeleted(true);
    // With the only row deleted there is nothing to ask for, and neither refresh sends a request.
    rows.RefreshStockInfo(connection.Sender(), true);
    rows.RefreshFiscalData(connection.Sender(), true);
    // A row built with these arguments has no product. It blocks the request for the complete row
    // after it too.
    auto* bare = new TMaterial(nullptr, 0, true);
    rows.AddItem(bare);
    AddRow("b", 1, 3, 3);
    rows.RefreshStockInfo(connection.Sender(), true);
    rows.RefreshFiscalData(connection.Sender(), true);
    EXPECT_TRUE(connection.client.posts.empty());
    EXPECT_EQ(Row(2).stockItemId, 3u);
}

TEST_F(StockRequestsTest, SingleRowRequestAndBlankName)
{
    TMaterial& row = AddRow("Śruba", 1, 8, 8);
    connection.client.AddReply({"21;7;;1.5;2"});
    row.RefreshStockInfo(connection.Sender(), true);
    // The request for a single row differs from that of the list: the name has no line break after
    // it, and the availability option is sent even at 0.
    EXPECT_EQ(connection.client.LastRequest().Fields(),
              Fields({{"action", "51"}, {"exaction", "22"}, {"productnames", Names("Śruba")},
                      {"stocksavailabilityoption", "0"}, {"stocksincludeavailability", "1"}}));
    EXPECT_EQ(row.stockItemId, 21u);
    EXPECT_EQ(row.stockPurchasePrice.Scaled(), 15000);

    // A line with the id alone cannot be read as a reply, so the row loses its stock item rather
    // than keeping 21.
    connection.client.AddReply({"21"});
    row.RefreshStockInfo(connection.Sender(), false);
    EXPECT_EQ(row.stockItemId, 0u);

    row.stockItemId = 8;
    // A reply without lines is a different case from an unreadable line: the row keeps its 8.
    connection.client.AddReply({});
    row.RefreshStockInfo(connection.Sender(), false);
    EXPECT_EQ(row.stockItemId, 8u);

    // A blank name sends no request, so the count below stays at 3, but it still resets the stock
    // item and quantity.
    row.GetProduct()->Prop<"name">().SetValue("  ");
    row.RefreshStockInfo(connection.Sender(), false);
    EXPECT_EQ(row.stockItemId, 0u);
    EXPECT_DOUBLE_EQ(row.availableQuantity, 0);
    EXPECT_EQ(connection.client.posts.size(), 3u);
}

TEST_F(StockRequestsTest, FiscalRefreshOfList)
{
    AddRow("a", 1).GetProduct()->Prop<"tax_rate">().SetValue(8);
    AddRow("b", 1).GetProduct()->Prop<"fiscal">().SetValue(true);
    AddRow("c", 1);
    // The second row starts out fiscal and named, so that clearing both is visible.
    Row(1).GetProduct()->Prop<"fiscal_name">().SetValue("old");
    TProduct& first = *Row(0).GetProduct();
    // Makes the product calculate from its net price, so that a new rate moves the gross price.
    first.Prop<"calc_by">().SetValue(1);
    first.Prop<"net_price">().SetValue(Currency::FromScaled(100000));
    // Three outcomes in one reply: new fiscal data with a rate, data to be cleared, and a product
    // that is not fiscal.
    connection.client.AddReply({"1;1;23;A fiscal", "", "3;0;5"});
    rows.RefreshFiscalData(connection.Sender(), true);
    EXPECT_EQ(connection.client.LastRequest().Fields(),
              Fields({{"action", "51"}, {"exaction", "30"}, {"productnames", Names("a\r\nb\r\nc\r\n")}}));
    EXPECT_TRUE(first.Prop<"fiscal">().GetValue());
    EXPECT_DOUBLE_EQ(first.Prop<"tax_rate">().GetValue(), 23);
    // The gross price follows the new rate: 10.00 net at 23 %.
    EXPECT_EQ(first.Prop<"gross_price">().GetValue().Scaled(), 123000);
    EXPECT_EQ(first.Prop<"fiscal_name">().GetValue(), "A fiscal");
    EXPECT_FALSE(Row(1).GetProduct()->Prop<"fiscal">().GetValue());
    EXPECT_EQ(Row(1).GetProduct()->Prop<"fiscal_name">().GetValue(), "");
    // Not fiscal: the rate is not taken.
    EXPECT_DOUBLE_EQ(Row(2).GetProduct()->Prop<"tax_rate">().GetValue(), 0);
    EXPECT_FALSE(rows.AllProductsFiscal());
}

TEST_F(StockRequestsTest, FiscalRefreshKeepsRateWhenNotAskedOrLockedByTheInvoice)
{
    TMaterial& row = AddRow("a", 1);
    row.GetProduct()->Prop<"tax_rate">().SetValue(8);
    // The line carries the rate 23, but the caller does not ask for rates. The fiscal flag is
    // applied regardless, and only the rate stays at 8.
    connection.client.AddReply({"1;1;23"});
    row.RefreshFiscalData(connection.Sender(), false);
    EXPECT_DOUBLE_EQ(row.GetProduct()->Prop<"tax_rate">().GetValue(), 8);
    EXPECT_TRUE(row.GetProduct()->Prop<"fiscal">().GetValue());

    // A row of an invoice: its VAT treatment decides.
    TTestInvoice document;
    // Builds the chain from invoice to data object to list to row. The row finds the invoice
    // through it, and the assertion below makes sure of this before the cases depend on it.
    auto* holder = new Datacore::TBasicDataObject(62, &document, 2);
    auto* invoiceRows = new TMaterialsList(holder, 2135);
    auto* invoiceRow = new TMaterial();
    invoiceRows->AddItem(invoiceRow);
    invoiceRow->GetProduct()->Prop<"name">().SetValue("x");
    ASSERT_EQ(invoiceRow->GetDocument(), &document);

    struct
    {
        unsigned territory;
        bool reverse;
        bool exempt;
        // The rate 23 is taken only when the territory is 0 and both flags are off. Each of the
        // other cases changes a single setting, and that alone keeps the 8.
        double expectedRate;
    } const cases[] = {{0, false, false, 23}, {1, false, false, 8}, {0, true, false, 8}, {0, false, true, 8}};
    for (const auto& c : cases) {
        document.InvoiceData<"territoriality">().SetValue(c.territory);
        document.InvoiceData<"reverse_charge">().SetValue(c.reverse);
        document.InvoiceData<"exempted">().SetValue(c.exempt);
        // Set again in each round, because the first case leaves 23 behind.
        invoiceRow->GetProduct()->Prop<"tax_rate">().SetValue(8);
        connection.client.AddReply({"1;1;23;F"});
        invoiceRow->RefreshFiscalData(connection.Sender(), true);
        EXPECT_DOUBLE_EQ(invoiceRow->GetProduct()->Prop<"tax_rate">().GetValue(), c.expectedRate);
        // The name is applied in all four cases, so the invoice holds back the rate and not the
        // whole reply.
        EXPECT_EQ(invoiceRow->GetProduct()->Prop<"fiscal_name">().GetValue(), "F");
    }

    row.GetProduct()->Prop<"name">().SetValue("");
    row.RefreshFiscalData(connection.Sender(), true);
    EXPECT_FALSE(row.GetProduct()->Prop<"fiscal">().GetValue());
    // One request from the first refresh and four from the cases; the last refresh adds none.
    EXPECT_EQ(connection.client.posts.size(), 5u);
}

} // namespace
