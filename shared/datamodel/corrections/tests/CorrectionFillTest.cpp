// A correcting invoice filled from a VAT invoice: one item per active row, the before side as the
// row stood, the after side equal or emptied, the corrected invoice's identity and parties, and an
// advance's order.

#include "testsupport/datamodel/CorrectionFixture.h"

#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <memory>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

// Runs each test in one calculation mode against an invoice with three active rows, one deleted
// row and a 10 % discount on the whole document. SetUp builds the source and each test fills the
// base class's correction from it.
class CorrectionFillTest : public CorrectionTestBase, public ::testing::WithParamInterface<unsigned>
{
protected:
    void SetUp() override
    {
        // Notes each original and target pair the hook is called with, so a test can count the
        // calls and check the target. The lambda holds this fixture's address, so it must not
        // outlive the test.
        SetDerivedDocumentHook([this](const TBasicDocument& original, TBasicDocument& target) {
            derived.emplace_back(&original, &target);
        });
        TRegularInvoice& invoice = source.invoice;
        invoice.Header<"serial_no">().SetValue("FV 7/2026");
        invoice.Header<"date_of_issue">().SetAsString("2026-03-02");
        invoice.InvoiceData<"ksef_no">().SetValue("1234567890-20260302-ABCDEF-07");
        SetParty(*invoice.GetIssuer(), "Seller", "Street", "111");
        SetParty(*invoice.GetRecipient(), "Buyer", "Road", "222");
        source.SetMode(GetParam());
        source.SetDiscountType(2);
        source.SetDocumentDiscount(0.1);
        // Mode 2 sums gross values, so its rows are priced by gross; modes 1 and 3 both run with
        // net prices.
        const unsigned calcBy = GetParam() == 2 ? CalcByGross : CalcByNet;
        // Prices are in grosze. With the 10 % discount 19.99 becomes 17.991 and 123.45 becomes
        // 111.105, so rounding takes part, and the three active rows have three different rates to
        // keep the per-rate sums apart.
        AddRow(*source.records, {1999, 23, 3, calcBy, 0, "Młotek"});
        AddRow(*source.records, {450, 8, 2.5, calcBy, 0, "Gwoździe", "kg"});
        // The deleted row stands between active ones, so row and item positions differ after it:
        // the last row is number 3 in the list but number 2 among the active rows.
        AddRow(*source.records, {10000, 23, 1, calcBy, 0, "Usunięty"})->SetDeleted(true);
        AddRow(*source.records, {12345, 5, 1, calcBy, 0, "Książka"});
        // The entry is looked up and written without a null check, so the list is completed first.
        source.records->GetActiveRecord(0)->GetProduct()->GetTranslatedValues()->CompleteValues();
        source.records->GetActiveRecord(0)->GetProduct()->GetTranslatedValues()->FindValue(462, 1)->SetValue(
            "Hammer");
    }
    // Without this the hook would stay set and later fills, such as those in the tests below
    // without this fixture, would call into a destroyed object.
    void TearDown() override { SetDerivedDocumentHook({}); }

    TTestVatDocument source;
    std::vector<std::pair<const TBasicDocument*, TBasicDocument*>> derived;
};

TEST_P(CorrectionFillTest, OneItemPerRowAsItStood)
{
    const TRegularInvoice& invoice = source.invoice;
    // The correction starts with an item and a set flag of its own, to show that filling replaces
    // earlier content instead of adding to it.
    correction.GetRecords()->AddNew()->SetInserted(true);
    correction.CrtData<"adjust_recipient">().SetValue(true);
    source.invoice.FillCorrectionDocument(correction, false);

    EXPECT_EQ(correction.Corrected<"ci_serial_no">().GetValue(), "FV 7/2026");
    EXPECT_EQ(correction.Corrected<"ci_ksef_no">().GetValue(), "1234567890-20260302-ABCDEF-07");
    EXPECT_EQ(correction.Corrected<"ci_type">().GetValue(), 1u);
    EXPECT_EQ(correction.GetCorrectedSeller()->Prop<"name">().GetValue(), "Seller");
    EXPECT_EQ(correction.GetCorrectedPurchaser()->Prop<"nip">().GetValue(), "222");
    EXPECT_FALSE(correction.CrtData<"adjust_recipient">().GetValue());
    EXPECT_EQ(Mode(), GetParam());
    // The hook must run exactly once per fill, with the correction as target; the assertion also
    // guards the access to the first pair.
    ASSERT_EQ(derived.size(), 1u);
    EXPECT_EQ(derived[0].second, &correction);

    // The item the correction had is gone; one item per active row, inserted.
    TCrtInvoiceRecordsList& items = *correction.GetRecords();
    ASSERT_EQ(items.GetItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // GetActiveRecord skips the deleted row, so item 2 is compared with the invoice's fourth
        // row.
        const TRegInvoiceRecordBase& row = *invoice.GetRecords()->GetActiveRecord(i);
        const TCrtInvoiceRecord& item = *items.GetCrtRecord(i);
        EXPECT_TRUE(item.IsInserted());
        EXPECT_EQ(item.Prop<"name">().GetValue(), row.GetProduct()->Prop<"name">().GetValue());
        for (const TCrtSubrecord* side : {item.GetBefore(), item.GetAfter()}) {
            EXPECT_EQ(side->Prop<"net_value">().GetValue(), row.GetNetValue());
            EXPECT_EQ(side->Prop<"tax_amount">().GetValue(), row.GetVatValue());
            EXPECT_EQ(side->Prop<"gross_value">().GetValue(), row.GetGrossValue());
            EXPECT_EQ(side->GetQuantity(), row.GetQuantity());
            EXPECT_EQ(side->GetProduct()->Prop<"tax_rate">().GetValue(),
                      row.GetProduct()->Prop<"tax_rate">().GetValue());
            // The discount was set on the document, yet each product copy must carry it as its
            // own. The value is copied, not computed, so comparing doubles exactly is fine.
            EXPECT_EQ(side->GetProduct()->Prop<"discount">().GetValue(), 0.1);
        }
        // The before side shows the prices after the discount, and both sides the same unit prices.
        EXPECT_EQ(item.GetBefore()->GetNetPriceAfterDiscount(), row.GetNetPriceAfterDiscount());
        EXPECT_EQ(item.GetBefore()->GetGrossPriceAfterDiscount(), row.GetGrossPriceAfterDiscount());
        // The sides reach this price in different ways: the before side applies no discount, so
        // its copied price must already be reduced, while the after side takes the discount off in
        // GetDiscount's terms.
        EXPECT_EQ(item.GetAfter()->GetNetPriceAfterDiscount(), row.GetNetPriceAfterDiscount());
        EXPECT_EQ(item.GetBeforeUnit(), row.GetProduct()->Prop<"unit_type">().GetValue());
    }
    // The translation entered on the product under 462 is expected on the item under 1122.
    EXPECT_NE(items.GetCrtRecord(0)->GetTranslatedValues()->FindValue(1122, 1), nullptr);
    EXPECT_EQ(items.GetCrtRecord(0)->GetTranslatedValues()->FindValue(1122, 1)->GetValue(), "Hammer");

    // Nothing corrected yet: no differences; the before totals are the invoice's.
    EXPECT_EQ(correction.GetGrossTotal(), Currency());
    EXPECT_EQ(correction.GetVatTotal(), Currency());
    EXPECT_EQ(correction.GetNetBeforeTotal(), invoice.GetNetTotal());
    EXPECT_EQ(correction.GetVatBeforeTotal(), invoice.GetVatTotal());
    EXPECT_EQ(correction.GetGrossBeforeTotal(), invoice.GetGrossTotal());
}

TEST_P(CorrectionFillTest, EmptiedAfterSidesTakeTheWholeInvoiceBack)
{
    const TRegularInvoice& invoice = source.invoice;
    source.invoice.FillCorrectionDocument(correction, true);
    const TCrtInvoiceRecordsList& items = *correction.GetRecords();
    ASSERT_EQ(items.GetItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const TCrtSubrecord& after = *items.GetCrtRecord(i)->GetAfter();
        EXPECT_EQ(after.GetQuantity(), 0.0);
        EXPECT_EQ(after.Prop<"net_value">().GetValue(), Currency());
        EXPECT_EQ(after.Prop<"gross_value">().GetValue(), Currency());
        // The difference is after less before, so with an emptied after side the first row gives 0
        // - 3 = -3 and the second -2.5.
        EXPECT_EQ(items.GetCrtRecord(i)->GetQuantityDifference()->Prop<"value">().GetValue(),
                  -invoice.GetRecords()->GetActiveRecord(i)->GetQuantity());
    }
    // With nothing left on the after sides, each difference is the before state with its sign
    // turned, so the totals match the invoice to the grosz in every mode.
    EXPECT_EQ(correction.GetNetTotal(), -invoice.GetNetTotal());
    EXPECT_EQ(correction.GetVatTotal(), -invoice.GetVatTotal());
    EXPECT_EQ(correction.GetGrossTotal(), -invoice.GetGrossTotal());
    // Checked rate by rate as well, since VAT booked under the wrong rate could still add up to
    // the right total.
    for (const double rate : {23.0, 8.0, 5.0})
        EXPECT_EQ(correction.GetVatTotalForRate(rate), -invoice.GetVatTotalForRate(rate)) << rate;
    // The negative gross total means money goes back to the buyer, so the issuer becomes the
    // payer.
    EXPECT_EQ(correction.GetPayer(), correction.GetIssuer());
}

// 1 sums net per rate, 2 sums gross per rate and 3 computes each line by itself.
INSTANTIATE_TEST_SUITE_P(Modes, CorrectionFillTest, ::testing::Values(1u, 2u, 3u));

// A correction of a euro invoice takes over the corrected invoice's rate with its date and table:
// the tax in złoty follows that rate (art. 31a of the VAT Act). 1000.00 net at 23 % lowered to
// 509.70: VAT 117.23 - 230.00 = -112.77 euro, 504.09 - 989.00 = -484.91 zł at 4.30.
TEST(CorrectionOfAForeignCurrencyInvoice, KeepsTheCorrectedInvoicesRate)
{
    // This test uses no fixture, so it registers the data model itself before creating any
    // document.
    RegisterDataModel();
    TTestVatDocument invoice;
    invoice.SetMode(1);
    invoice.SetRecalculation(false, 4.3, 1);
    invoice.invoice.Header<"exchange_rate_date">().SetAsString("2026-03-13");
    invoice.invoice.Header<"exchange_rate_table_no">().SetValue("050/A/NBP/2026");
    AddRow(*invoice.records, {100000, 23, 1, CalcByNet, 0, "Usługa"});
    TCrtInvoice correction;
    invoice.invoice.FillCorrectionDocument(correction, false);
    EXPECT_EQ(correction.Header<"base_currency">().GetValue(), 2u);
    EXPECT_EQ(correction.Header<"exchange_rate">().GetValue(), 4.3);
    EXPECT_EQ(correction.Header<"denominator">().GetValue(), 1);
    EXPECT_EQ(correction.Header<"exchange_rate_date">().GetValue(),
              invoice.invoice.Header<"exchange_rate_date">().GetValue());
    EXPECT_EQ(correction.Header<"exchange_rate_table_no">().GetValue(), "050/A/NBP/2026");
    TCrtSubrecord& after = *correction.GetRecords()->GetCrtRecord(0)->GetAfter();
    // In mode 1 Recalculate writes just the three amounts, so the product's dependent price gets
    // its own call. Recalculate comes last, because the totals read the stored amounts and would
    // otherwise still show no difference.
    after.GetProduct()->Prop<"net_price">().SetValue(Grosze(50970));
    after.GetProduct()->RecalculateDependentPrice();
    after.Recalculate();
    EXPECT_EQ(correction.GetVatTotalForRate(23), Grosze(-11277));
    // Converting the difference in one step, -112.77 at 4.30 = -484.911, also rounds to -484.91,
    // so this case does not tell the two ways of converting apart.
    EXPECT_EQ(correction.GetConvertedVatTotalForRate(23), Grosze(-48491));
}

// An advance's order goes with its correction, every item as it stood; an invoice of another scope
// gives none, and a correction note never takes one.
TEST(CorrectionOfAnAdvance, TakesTheAdvancesOrder)
{
    RegisterDataModel();
    const struct
    {
        const char* name;
        std::uint32_t scope;
        bool note;
        // The number of order items expected on the correction, deleted ones left out.
        int items;
    } cases[] = {{"an advance", 2, false, 2}, {"a final invoice", 3, false, 0}, {"a whole invoice", 1, false, 0},
                 {"an advance, by a note", 2, true, 0}};
    for (const auto& c : cases) {
        TTestVatDocument advance;
        advance.SetMode(1);
        advance.invoice.InvoiceData<"scope">().SetValue(c.scope);
        // Set in every case, so where no order is expected the reason lies in the scope or the
        // kind of correction, not in a lacking mode or an empty order.
        advance.invoice.InvoiceData<"order_specification_mode">().SetValue(1u);
        AddRow(*advance.records, {100000, 23, 1, CalcByNet, 0, "Zaliczka"});
        AddRow(*advance.specification, {200000, 23, 2, CalcByNet, 0, "Regał"});
        // Again a deleted item between two active ones; it must neither be copied nor shift the
        // order of the others.
        AddRow(*advance.specification, {999, 23, 1, CalcByNet, 0, "Usunięty"})->SetDeleted(true);
        AddRow(*advance.specification, {5000, 8, 3, CalcByNet, 0, "Poradnik"});
        // The two branches make unrelated pointer types, so the first is turned into the base
        // pointer explicitly and the second then converts to it.
        std::unique_ptr<TBasicInvoice> correction = c.note ? std::unique_ptr<TBasicInvoice>(std::make_unique<TCrtNote>())
                                                           : std::make_unique<TCrtInvoice>();
        advance.invoice.FillCorrectionDocument(*correction, false);
        const TOrderSpecificationItemsList& order = *correction->GetOrderSpecificationItems();
        // A wrong count ends the whole test here, before the loop below could read an item that
        // does not exist; the case name tells which one failed.
        ASSERT_EQ(order.CountNotDeleted(), c.items) << c.name;
        if (c.items == 0)
            continue;
        EXPECT_EQ(correction->InvoiceData<"order_specification_mode">().GetValue(), 1u);
        const std::pair<const char*, double> expected[] = {{"Regał", 2}, {"Poradnik", 3}};
        for (int i = 0; i < c.items; ++i) {
            const TRegInvoiceRecordBase& item = *order.GetActiveRecord(i);
            EXPECT_TRUE(item.IsInserted());
            EXPECT_EQ(item.GetProduct()->Prop<"name">().GetValue(), expected[i].first);
            EXPECT_EQ(item.GetQuantity(), expected[i].second);
        }
        // Two shelves at 2000.00 net and 23 % make 4920.00 gross, three guides at 50.00 and 8 %
        // make 162.00, so both totals should be 5082.00.
        EXPECT_EQ(order.GetGrossTotal(), advance.specification->GetGrossTotal());
    }
}

} // namespace
