// The RR invoice: the fund deduction on the amount paid, the roles of its parties by who issued it,
// its kind, its correction with the reversed roles and the goods received note it feeds.

#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteData.h"

#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

// The starting point of the tests here: a purchase in which the issuer buys and the recipient, a
// farmer identified by a pesel with an empty nip, sells. GoogleTest builds a new fixture for each
// test, so what one test does to the invoice does not reach the next.
class RRInvoiceTest : public ::testing::Test
{
protected:
    // Runs once, before the first fixture object exists, so the data model is registered by the
    // time the invoice member is constructed.
    static void SetUpTestSuite() { RegisterDataModel(); }

    void SetUp() override
    {
        SetParty(*invoice.GetIssuer(), "Skup Zboża", "Polna 1", "111");
        SetParty(*invoice.GetRecipient(), "Jan Rolnik", "Wieś 2", "");
        invoice.GetRecipient()->Prop<"pesel">().SetValue("70010112345");
        invoice.InvoiceData<"calculation_mode">().SetValue(1);
    }

    static void SetParty(TCustomer& party, const std::string& name, const std::string& address,
                         const std::string& nip)
    {
        party.Prop<"name">().SetValue(name);
        party.Prop<"address">().SetValue(address);
        party.Prop<"nip">().SetValue(nip);
        party.Prop<"country">().SetValue(1);
    }

    // Adds a row at 7 % VAT priced by net. The cast is to a reference, so a list that creates
    // another row class ends the test with std::bad_cast instead of going on with a wrong row. The
    // reference points at the row in the invoice's list, so callers can go on to change it.
    TRRInvoiceRecord& AddRrRow(std::int64_t netPriceGrosze, double quantity,
                               const std::string& name = "Pszenica")
    {
        return dynamic_cast<TRRInvoiceRecord&>(
            *AddRow(*invoice.GetRecords(), {netPriceGrosze, 7, quantity, CalcByNet, 0, name, "kg"}));
    }

    void DeductFund(unsigned method, bool approximate)
    {
        invoice.GetCompensateFundProperty()->SetValue(true);
        invoice.GetFundCompensationMethodProperty()->SetValue(method);
        invoice.GetApproximateFundAmountProperty()->SetValue(approximate);
    }

    TRRInvoice invoice;
};

TEST_F(RRInvoiceTest, StartsAsKindThreeWithItsLevels)
{
    EXPECT_EQ(invoice.GetTypeId(), TRRInvoice::TypeId);
    EXPECT_EQ(invoice.Header<"document_type">().GetValue(), 3u);
    for (const std::uint32_t kind : {1u, 5u, 3u})
        invoice.Header<"document_type">().SetValue(kind);
    EXPECT_EQ(invoice.Header<"document_type">().GetValue(), 3u);
    ASSERT_NE(invoice.GetRecords(), nullptr);
    // The qualified call reaches the base class's accessor; both must hand out the same list, or
    // code working through the base would miss the rows.
    EXPECT_EQ(invoice.GetRecords(), invoice.TStockManagingDocument::GetRecords());
    EXPECT_EQ(invoice.GetRecords()->GetLinkColumn(), 1942);
    EXPECT_EQ(invoice.GetRecords()->GetInvoice(), &invoice);
    EXPECT_EQ(invoice.GetRecords()->AddNew()->GetInvoice(), &invoice);
    EXPECT_FALSE(invoice.GetCompensateFundProperty()->GetValue());
    EXPECT_EQ(invoice.GetFundCompensationMethodProperty()->GetValue(), 1u);
    EXPECT_EQ(invoice.GetFundNetPercentProperty()->GetValue(), 0.001);
    // The scaled form has four decimals, so 10 stands for 0.0010 per unit, as 4691 stands for
    // 0.4691 in the fund test.
    EXPECT_EQ(invoice.GetFundPerUnitRateProperty()->GetValue(), Currency::FromScaled(10));
    EXPECT_TRUE(invoice.GetApproximateFundAmountProperty()->GetValue());
    EXPECT_EQ(invoice.GetFundProperty()->GetValue(), 0u);
    // With true as the third argument the invoice has no row list at all, and the fund amount must
    // still come out as zero rather than fail on the null list.
    const TRRInvoice light(nullptr, 0, true);
    EXPECT_EQ(light.GetRecords(), nullptr);
    EXPECT_EQ(light.GetFundAmount(), Currency());
}

// The fund deduction on the invoice's own rows and totals.
TEST_F(RRInvoiceTest, FundDeductedFromTheAmountPaid)
{
    struct TCase
    {
        bool compensate;
        unsigned method;
        bool approximate;
        std::int64_t fund;
    };
    // Rows: 1000 kg at 1.00 and 500 kg at 0.4691 net: 1000.00 + 234.55 = 1234.55 net, VAT 7 % 86.42;
    // 0.1 % of the net is 1.23455, 1.23 in grosze.
    const TCase cases[] = {
        {false, 2, false, 0},  {true, 2, false, 123}, {true, 2, true, 100},
        {true, 1, false, 150}, {true, 1, true, 200},
    };
    AddRrRow(100, 1000);
    // A price of 0.4691 cannot be given in whole grosze, so the row is added at zero and the price
    // is set on its product.
    AddRrRow(0, 500).GetProduct()->Prop<"net_price">().SetValue(Currency::FromScaled(4691));
    // A deleted row must count nowhere: these 700 kg would add 700.00 to the net and 0.70 to the
    // fund charged per unit.
    TRRInvoiceRecord& deleted = AddRrRow(100, 700);
    deleted.SetDeleted(true);
    // Index 1 among the active rows is the 0.4691 row. Four decimals matter here: 500 x 0.4691 is
    // 234.55, while a price rounded to 0.47 would give 235.00.
    invoice.GetRecords()->GetActiveRecord(1)->GetProduct()->Prop<"price_resolution">().SetValue(4);
    ASSERT_EQ(invoice.GetNetTotal(), Grosze(123455));
    // Read once before the loop, since the fund lowers what is paid and not the gross total
    // itself.
    const Currency gross = invoice.GetGrossTotal();
    ASSERT_EQ(gross, Grosze(123455 + 8642));
    for (const TCase& c : cases) {
        // Puts the case into one number for the failure message: deduction on, method 2,
        // approximated gives 121.
        SCOPED_TRACE(c.method * 10 + c.approximate + (c.compensate ? 100 : 0));
        invoice.GetCompensateFundProperty()->SetValue(c.compensate);
        invoice.GetFundCompensationMethodProperty()->SetValue(c.method);
        invoice.GetApproximateFundAmountProperty()->SetValue(c.approximate);
        // Method 2 takes the share of the net, 1.23; method 1 takes the rate per unit, 1500 kg x
        // 0.001 = 1.50. Approximating goes to whole units, so 1.23 becomes 1.00 and 1.50 becomes
        // 2.00.
        EXPECT_EQ(invoice.GetFundAmount(), Grosze(c.fund));
        EXPECT_EQ(invoice.GetAmountAfterFund(), gross - Grosze(c.fund));
        EXPECT_EQ(invoice.GetAmountDue(), gross - Grosze(c.fund));
        // Issued by the purchaser: the money goes out.
        EXPECT_EQ(invoice.GetSignedAmountDue(), Grosze(c.fund) - gross);
        EXPECT_EQ(invoice.GetSignedConvertedAmountDue(), Grosze(c.fund) - gross);
        // The converted amount due keeps the whole gross.
        EXPECT_EQ(invoice.GetConvertedAmountDue(), gross);
    }
}

TEST_F(RRInvoiceTest, ConvertedAmountAfterFundInBothDirections)
{
    AddRrRow(100000, 1);
    DeductFund(2, false);
    invoice.Header<"recalc_between_currencies">().SetValue(true);
    invoice.Header<"exchange_rate">().SetValue(4.0);
    invoice.Header<"denominator">().SetValue(1);
    // 1000.00 net, 70.00 VAT, fund 1.00: 1069.00 after the fund.
    invoice.Header<"base_currency">().SetValue(1);
    invoice.Header<"recalc_currency">().SetValue(2);
    // From currency 1 to currency 2 the amount is divided by the rate: 1069.00 / 4 = 267.25.
    EXPECT_EQ(invoice.GetConvertedAmountAfterFund(), Grosze(26725));
    invoice.Header<"base_currency">().SetValue(2);
    invoice.Header<"recalc_currency">().SetValue(1);
    // With the two currencies swapped the same rate multiplies: 1069.00 x 4 = 4276.00.
    EXPECT_EQ(invoice.GetConvertedAmountAfterFund(), Grosze(427600));
    invoice.GetCompensateFundProperty()->SetValue(false);
    EXPECT_EQ(invoice.GetConvertedAmountAfterFund(), invoice.GetConvertedGrossTotal());
}

TEST_F(RRInvoiceTest, RolesFollowWhoIssuedIt)
{
    AddRrRow(10000, 1);
    // The gross is 107.00. The settlement of -5.00 brings the amount due nearer to zero in both
    // directions: -107.00 becomes -102.00 here, and 107.00 becomes 102.00 once the seller is the
    // issuer.
    invoice.GetSettlements()->AddNew()->Prop<"amount">().SetValue(Grosze(-500));
    EXPECT_EQ(invoice.GetSeller(), invoice.GetRecipient());
    EXPECT_EQ(invoice.GetPurchaser(), invoice.GetIssuer());
    EXPECT_EQ(invoice.GetPayer(), invoice.GetIssuer());
    EXPECT_EQ(invoice.GetPayee(), invoice.GetRecipient());
    EXPECT_EQ(invoice.GetSignedAmountDue(), Grosze(-10200));
    // Only this header value changes. The issuer and recipient objects stay where they are, and
    // the seller and purchaser accessors swap which one they return.
    invoice.Header<"printed_by">().SetValue(1);
    EXPECT_EQ(invoice.GetSeller(), invoice.GetIssuer());
    EXPECT_EQ(invoice.GetPurchaser(), invoice.GetRecipient());
    EXPECT_EQ(invoice.GetSignedAmountDue(), Grosze(10200));
}

TEST_F(RRInvoiceTest, CorrectionRefusedUnlessIssuedByThePurchaser)
{
    invoice.Header<"printed_by">().SetValue(1);
    TCrtInvoice correction;
    try {
        invoice.FillCorrectionDocument(correction, false);
        // FAIL records the failure and leaves the test; by default it throws nothing, so the
        // handler below sees just what the fill threw.
        FAIL() << "no exception";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()),
                  "This operation is available exclusively for RR invoices which are physically issued by a "
                  "purchaser.");
    }
    // The refusal has to come before anything is copied, so the correction is still blank after
    // the exception.
    EXPECT_EQ(correction.Corrected<"ci_serial_no">().GetValue(), "");
    EXPECT_EQ(correction.GetRecords()->GetItemCount(), 0);
}

// The correction of an RR invoice keeps the invoice's issuer and recipient, names the farmer the
// corrected seller, clears what an RR invoice never has, and the issuer pays when the amount grows.
TEST_F(RRInvoiceTest, CorrectionKeepsTheRolesOfTheRrInvoice)
{
    int notified = 0;
    SetDerivedDocumentHook([&](const TBasicDocument&, TBasicDocument&) { ++notified; });
    invoice.Header<"serial_no">().SetValue("RR 4/2026");
    // Added so that the empty list of third parties checked below shows the fill leaving them out.
    invoice.GetThirdParties()->AddNew()->Prop<"role">().SetValue(6);
    TRRInvoiceRecord& row = AddRrRow(10000, 10);
    TCrtInvoice correction;
    // Both values are set away from what the fill must produce, so the checks below prove that it
    // overwrites them and does not merely meet defaults.
    correction.Header<"base_currency">().SetValue(2);
    correction.InvoiceData<"oss">().SetValue(true);
    invoice.FillCorrectionDocument(correction, false);
    // The hook refers to the local counter, so it is emptied once the fill is done; a call through
    // it after this test would write to a variable that no longer exists.
    SetDerivedDocumentHook({});

    EXPECT_EQ(notified, 1);
    EXPECT_EQ(correction.Corrected<"ci_type">().GetValue(), 3u);
    EXPECT_EQ(correction.Corrected<"ci_serial_no">().GetValue(), "RR 4/2026");
    EXPECT_EQ(correction.GetIssuer()->Prop<"name">().GetValue(), "Skup Zboża");
    EXPECT_EQ(correction.GetRecipient()->Prop<"name">().GetValue(), "Jan Rolnik");
    EXPECT_EQ(correction.GetCorrectedSeller()->Prop<"name">().GetValue(), "Jan Rolnik");
    EXPECT_EQ(correction.GetCorrectedSeller()->Prop<"pesel">().GetValue(), "70010112345");
    EXPECT_EQ(correction.GetCorrectedPurchaser()->Prop<"name">().GetValue(), "Skup Zboża");
    EXPECT_EQ(correction.GetThirdParties()->CountNotDeleted(), 0);
    EXPECT_EQ(correction.Header<"base_currency">().GetValue(), 1u);
    EXPECT_FALSE(correction.InvoiceData<"oss">().GetValue());
    ASSERT_EQ(correction.GetRecords()->GetItemCount(), 1);

    // More grain bought: the issuer pays the farmer; less: the farmer pays back.
    TCrtInvoiceRecord& item = *correction.GetRecords()->GetCrtRecord(0);
    // A correction is worth the state after less the state before: 12 - 10 = 2 units at 100.00
    // give 200.00 net and 214.00 gross.
    item.GetAfter()->GetQuantityObject()->Prop<"value">().SetValue(12);
    item.GetAfter()->Recalculate();
    EXPECT_EQ(correction.GetNetTotal(), Grosze(20000));
    EXPECT_EQ(correction.GetGrossTotal(), Grosze(21400));
    EXPECT_EQ(correction.GetPayer(), correction.GetIssuer());
    EXPECT_EQ(correction.GetPayee(), correction.GetRecipient());
    EXPECT_EQ(correction.GetSignedAmountDue(), Grosze(-21400));
    // Now 9 - 10 = -1 unit, so the gross is -107.00 and payer and payee change places.
    item.GetAfter()->GetQuantityObject()->Prop<"value">().SetValue(9);
    item.GetAfter()->Recalculate();
    EXPECT_EQ(correction.GetGrossTotal(), Grosze(-10700));
    EXPECT_EQ(correction.GetPayer(), correction.GetRecipient());
    EXPECT_EQ(correction.GetPayee(), correction.GetIssuer());
    EXPECT_EQ(correction.GetSignedAmountDue(), Grosze(10700));
    // The correction works on its own copy of the row; the invoice's row keeps its quantity.
    EXPECT_EQ(row.GetQuantity(), 10.0);
}

TEST_F(RRInvoiceTest, GoodsReceivedNoteTakesTheRowsOnStock)
{
    struct TCase
    {
        bool selectSecond;
        std::vector<std::string> names;
    };
    // With no row selected the note takes the rows that are on stock; once one is selected it
    // takes that row alone.
    const TCase cases[] = {{false, {"Pszenica", "Żyto"}}, {true, {"Żyto"}}};
    AddRrRow(100, 10, "Pszenica").stockItemId = 4;
    AddRrRow(100, 20, "Żyto").stockItemId = 5;
    // Left without a stock item, so this row must not reach the note.
    AddRrRow(100, 30, "Usługa");
    TRRInvoiceRecord& deleted = AddRrRow(100, 40, "Owies");
    // Has a stock item and still must stay out, because the row is deleted.
    deleted.stockItemId = 6;
    deleted.SetDeleted(true);
    invoice.Header<"base_currency">().SetValue(2);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.selectSecond);
        invoice.GetRecords()->GetActiveRecord(1)->SetSelected(c.selectSecond);
        // A new note for each case, so that rows from the case before do not add to the count.
        TGoodsReceivedNote note;
        int notified = 0;
        SetDerivedDocumentHook([&](const TBasicDocument&, TBasicDocument&) { ++notified; });
        invoice.FillGoodsReceivedNote(note);
        SetDerivedDocumentHook({});
        EXPECT_EQ(notified, 1);
        EXPECT_EQ(note.GetIssuer()->Prop<"name">().GetValue(), "Skup Zboża");
        EXPECT_EQ(note.GetRecipient()->Prop<"name">().GetValue(), "Jan Rolnik");
        EXPECT_EQ(note.Header<"base_currency">().GetValue(), 2u);
        EXPECT_TRUE(note.GetNoteData()->Prop<"include_purchase_prices">().GetValue());
        // An assertion that stops the test, because the loop below uses the note's row index on
        // the expected names.
        ASSERT_EQ(note.GetRecords()->GetItemCount(), static_cast<int>(c.names.size()));
        for (int i = 0; i < note.GetRecords()->GetItemCount(); ++i) {
            EXPECT_TRUE(note.GetRecords()->GetItem(i)->IsInserted());
            EXPECT_EQ(RowProduct(*note.GetRecords()->GetItem(i))->Prop<"name">().GetValue(),
                      c.names[static_cast<std::size_t>(i)]);
        }
    }
}

} // namespace
