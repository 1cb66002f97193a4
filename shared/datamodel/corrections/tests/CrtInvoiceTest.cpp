// The correcting invoice: its totals in each calculation mode, who pays whom, exemption, the
// missing-data check and its kind.

#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/RateTotalsExpectations.h"

#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/invoiceparts/Settlement.h"

#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

// One row of the totals table: the items to add, and the differences, after side minus before
// side, that the correction must then report.
struct TTotalsCase
{
    const char* name;
    // 1 counts the VAT from net sums, 2 from gross sums, 3 takes the amounts each item carries, so
    // a row fills in only the values its mode reads.
    unsigned mode;
    // Each pair is the before side and the after side of one item; a side lists rate, net, VAT and
    // gross, the amounts in grosze.
    std::vector<std::pair<TSideValues, TSideValues>> items;
    // Grosze.
    std::int64_t net, vat, gross;
    // Order matters: the test compares position by position, and the correction lists its rates
    // from the highest down, whatever the order of the items.
    std::vector<double> rates;
};

class CrtInvoiceTotalsTest : public CorrectionTestBase, public ::testing::WithParamInterface<TTotalsCase>
{
};

TEST_P(CrtInvoiceTotalsTest, TotalsAndRatesFromTheItems)
{
    const TTotalsCase& c = GetParam();
    SetMode(c.mode);
    for (const auto& [before, after] : c.items)
        AddItem(correction, before, after);
    EXPECT_EQ(correction.GetNetTotal(), Grosze(c.net));
    EXPECT_EQ(correction.GetVatTotal(), Grosze(c.vat));
    EXPECT_EQ(correction.GetGrossTotal(), Grosze(c.gross));
    // Not recalculated: the converted totals are the same.
    EXPECT_EQ(correction.GetConvertedNetTotal(), Grosze(c.net));
    EXPECT_EQ(correction.GetConvertedVatTotal(), Grosze(c.vat));
    EXPECT_EQ(correction.GetConvertedGrossTotal(), Grosze(c.gross));
    // Asserted, not just expected, because the loop below indexes c.rates by the correction's own
    // count and would run past the vector if the two differed.
    ASSERT_EQ(correction.GetVatRateCount(), static_cast<int>(c.rates.size()));
    Currency net, vat, gross;
    for (int i = 0; i < correction.GetVatRateCount(); ++i) {
        const double rate = correction.GetVatRate(i);
        // Exact comparison of doubles works here because the rates are small whole numbers, which
        // a double holds exactly.
        EXPECT_EQ(rate, c.rates[static_cast<std::size_t>(i)]);
        net += correction.GetNetTotalForRate(rate);
        vat += correction.GetVatTotalForRate(rate);
        gross += correction.GetGrossTotalForRate(rate);
        EXPECT_EQ(correction.GetConvertedVatTotalForRate(rate), correction.GetVatTotalForRate(rate));
    }
    // The summary by rate adds up to the totals: no difference is lost between rates.
    EXPECT_EQ(net, correction.GetNetTotal());
    EXPECT_EQ(vat, correction.GetVatTotal());
    EXPECT_EQ(gross, correction.GetGrossTotal());
    // One past the last rate answers 0.0 instead of failing. As 0 % is also a real rate, callers
    // must stop at GetVatRateCount and not at a zero.
    EXPECT_EQ(correction.GetVatRate(static_cast<int>(c.rates.size())), 0.0);
    for (const bool converted : {false, true})
        ExpectTableOfGetters(correction, converted);
}

// The VAT is worked out per rate and then summed. NetModeRateChange: -100.00 at 23 % gives -23.00,
// +100.00 at 8 % gives +8.00, so net 0 and VAT -15.00. GrossModeRateChange takes VAT out of the
// gross: 123.00 holds 23.00 at 23 % but 9.11 at 8 % (123.00 * 8 / 108, rounded), so VAT falls by
// 13.89, net rises by the same 13.89 and gross stays put. In PerItemMode the VAT is (8.00 - 23.00)
// + (1.00 - 0.50), with the amounts taken as given.
const TTotalsCase TotalsCases[] = {
    {"NetMode",
     1,
     {{{23, 20000, 0, 0}, {23, 10000, 0, 0}}, {{23, 10000, 0, 0}, {23, 15000, 0, 0}}},
     -5000,
     -1150,
     -6150,
     {23}},
    {"NetModeRateChange", 1, {{{23, 10000, 0, 0}, {8, 10000, 0, 0}}}, 0, -1500, -1500, {23, 8}},
    {"GrossMode", 2, {{{23, 0, 0, 24600}, {23, 0, 0, 12300}}}, -10000, -2300, -12300, {23}},
    {"GrossModeRateChange", 2, {{{23, 0, 0, 12300}, {8, 0, 0, 12300}}}, 1389, -1389, 0, {23, 8}},
    // The item moved from 23 % to 8 % shows under both rates, as in modes 1 and 2.
    {"PerItemMode",
     3,
     {{{23, 10000, 2300, 12300}, {8, 10000, 800, 10800}}, {{5, 1000, 50, 1050}, {5, 2000, 100, 2100}}},
     1000,
     -1450,
     -450,
     {23, 8, 5}},
    {"AfterRatesHighestFirst",
     3,
     {{{8, 0, 0, 0}, {8, 0, 0, 0}}, {{23, 0, 0, 0}, {23, 0, 0, 0}}, {{5, 0, 0, 0}, {5, 0, 0, 0}}},
     0,
     0,
     0,
     {23, 8, 5}},
};

// The row's name becomes part of the test's name, so gtest needs it unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Modes, CrtInvoiceTotalsTest, ::testing::ValuesIn(TotalsCases),
                         [](const ::testing::TestParamInfo<TTotalsCase>& test) { return test.param.name; });

using CrtInvoiceTest = CorrectionTestBase;

TEST_F(CrtInvoiceTest, StartsAsKindFiveWithItsLevels)
{
    EXPECT_EQ(correction.GetTypeId(), TCrtInvoice::TypeId);
    EXPECT_EQ(correction.Header<"document_type">().GetValue(), 5u);
    ASSERT_NE(correction.GetRecords(), nullptr);
    // The qualified call bypasses any override and asks the base class itself. Both must give the
    // same list, or code working through the base would see other items than the correction does.
    EXPECT_EQ(correction.GetRecords(), correction.TStockManagingDocument::GetRecords());
    EXPECT_EQ(correction.GetRecords()->GetCrtInvoice(), &correction);
    // A record reaches its correction through the list that made it, so this holds for a new
    // record before anything is filled in.
    EXPECT_EQ(correction.GetRecords()->AddNew()->GetCrtInvoice(), &correction);
    EXPECT_EQ(correction.GetRecords()->GetLinkColumn(), 1126);
    EXPECT_EQ(correction.GetCrtInvoiceData()->GetLinkColumn(), 1162);
    EXPECT_EQ(correction.GetCrtDocumentData()->GetLinkColumn(), 662);
    EXPECT_EQ(correction.GetCorrectedSeller()->GetLinkColumn(), 646);
    EXPECT_EQ(correction.GetCorrectedPurchaser()->GetLinkColumn(), 647);
    // Amounts count by default; DataOnlyCorrectionHasNoAmounts shows what switching this off does.
    EXPECT_TRUE(correction.CrtData<"adjust_records">().GetValue());
}

// The kinds written one after another and the kind each leaves.
TEST_F(CrtInvoiceTest, KindStaysFive)
{
    // 5 is among the written kinds to show that the right value passes unchanged too, and 0 to
    // show that the kind cannot be cleared.
    for (const std::uint32_t kind : {1u, 4u, 9u, 5u, 0u}) {
        correction.Header<"document_type">().SetValue(kind);
        EXPECT_EQ(correction.Header<"document_type">().GetValue(), 5u) << kind;
    }
}

TEST_F(CrtInvoiceTest, LightCorrectionKeepsItsHeaderLevelsOnly)
{
    // The third argument makes it light: no records and no invoice data, while the basic and
    // correction document levels are still built.
    const TCrtInvoice light(nullptr, 0, true);
    EXPECT_EQ(light.GetRecords(), nullptr);
    EXPECT_EQ(light.GetCrtInvoiceData(), nullptr);
    ASSERT_NE(light.GetBasicDocumentData(), nullptr);
    ASSERT_NE(light.GetCrtDocumentData(), nullptr);
    EXPECT_EQ(light.Header<"document_type">().GetValue(), 5u);
    // The totals must cope with the null records list: they answer zero amounts and no rates.
    EXPECT_EQ(light.GetGrossTotal(), Currency());
    EXPECT_EQ(light.GetVatRateCount(), 0);
}

TEST_F(CrtInvoiceTest, DataOnlyCorrectionHasNoAmounts)
{
    SetMode(3);
    // The sides differ by 100.00 net, 23.00 VAT and 123.00 gross, so the zeros below can come only
    // from adjust_records being off.
    AddItem(correction, {23, 10000, 2300, 12300}, {23, 20000, 4600, 24600});
    SetParty(*correction.GetIssuer(), "Seller", "Street", "111");
    correction.CrtData<"adjust_records">().SetValue(false);
    for (const Currency amount :
         {correction.GetNetTotal(), correction.GetVatTotal(), correction.GetGrossTotal(),
          correction.GetConvertedGrossTotal(), correction.GetNetTotalForRate(23),
          correction.GetVatTotalForRate(23), correction.GetGrossTotalForRate(23),
          correction.GetNetBeforeTotal(), correction.GetGrossBeforeTotal()})
        EXPECT_EQ(amount, Currency());
    // With a gross difference of zero the issuer counts as the payer.
    EXPECT_EQ(correction.GetPayer(), correction.GetIssuer());
    // The rates stay those of the after sides.
    EXPECT_EQ(correction.GetVatRateCount(), 1);
    const TRateTotalsTable table = correction.GetTotalsByRate(true);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].rate, 23.0);
    ExpectTableOfGetters(correction, true);
}

TEST_F(CrtInvoiceTest, BeforeTotalsAreTheCorrectedInvoicesAmounts)
{
    SetMode(1);
    // The after sides are 0.01 at another rate, so an after amount leaking into the before totals
    // would show in the sums or in the rates.
    AddItem(correction, {23, 10000, 0, 0}, {8, 1, 0, 0});
    AddItem(correction, {8, 5000, 0, 0}, {8, 1, 0, 0});
    // Marked deleted, this item must drop out: counted, its 999.00 would raise the net before
    // total from 150.00 to 1149.00.
    TCrtInvoiceRecord& deleted = AddItem(correction, {23, 99900, 0, 0}, {23, 1, 0, 0});
    deleted.SetDeleted(true);
    EXPECT_EQ(correction.GetNetBeforeTotal(), Grosze(15000));
    // 23 % of 100.00 plus 8 % of 50.00: 27.00, which with the net of 150.00 makes the gross of
    // 177.00 below.
    EXPECT_EQ(correction.GetVatBeforeTotal(), Grosze(2300 + 400));
    EXPECT_EQ(correction.GetGrossBeforeTotal(), Grosze(17700));
    std::vector<double> rates;
    correction.GetRecords()->CollectBeforeVatRates(rates);
    EXPECT_EQ(rates, (std::vector<double>{23, 8}));
    EXPECT_EQ(correction.GetRecords()->GetNetBeforeForRate(23), Grosze(10000));
}

// Who pays whom, and the sign of the amount due, by the gross difference and the corrected kind.
TEST_F(CrtInvoiceTest, PayerAndPayeeFollowTheDirectionOfTheMoney)
{
    struct TCase
    {
        std::uint32_t correctedKind;
        std::int64_t grossChange;
        bool recipientPays;
        // Positive when the issuer is to receive the money, negative when the issuer is to pay it,
        // for both corrected kinds.
        std::int64_t signedDue;
    };
    const TCase cases[] = {
        {1, -12300, false, -12300},
        {1, 12300, true, 12300},
        // An RR correction: the issuer bought from the farmer, so the issuer pays more and the
        // farmer pays back; the amounts due are seen from the issuer's side.
        {3, -12300, true, 12300},
        {3, 12300, false, -12300},
    };
    for (const TCase& c : cases) {
        // Gives each case its own number in a failure message: kind 1 with -12300 shows as 87700,
        // kind 3 with 12300 as 312300.
        SCOPED_TRACE(c.correctedKind * 100000 + c.grossChange);
        // A new invoice for each case, since the settlement added at the end would otherwise carry
        // over into the next one.
        TCrtInvoice invoice;
        invoice.InvoiceData<"calculation_mode">().SetValue(2);
        invoice.Corrected<"ci_type">().SetValue(c.correctedKind);
        AddItem(invoice, {23, 0, 0, 50000}, {23, 0, 0, 50000 + c.grossChange});
        EXPECT_EQ(invoice.GetGrossTotal(), Grosze(c.grossChange));
        EXPECT_EQ(invoice.GetPayer(), c.recipientPays ? invoice.GetRecipient() : invoice.GetIssuer());
        EXPECT_EQ(invoice.GetPayee(), c.recipientPays ? invoice.GetIssuer() : invoice.GetRecipient());
        EXPECT_EQ(invoice.GetSignedAmountDue(), Grosze(c.signedDue));
        EXPECT_EQ(invoice.GetSignedConvertedAmountDue(), Grosze(c.signedDue));
        // A settlement adds to the amount due before the sign.
        TSettlement& charge = *invoice.GetSettlements()->AddNew();
        // For kind 1 and -123.00 the due becomes -123.00 + 10.00 = -113.00. For kind 3 the same
        // sum is made first and then turned round, giving 113.00, which is why the expected value
        // goes down by 10.00 there.
        charge.Prop<"amount">().SetValue(Grosze(1000));
        EXPECT_EQ(invoice.GetSignedAmountDue(),
                  Grosze(c.correctedKind == 3 ? c.signedDue - 1000 : c.signedDue + 1000));
    }
}

TEST_F(CrtInvoiceTest, MarginCorrectionCountsGrossOnly)
{
    SetMode(2);
    SetCorrectedKind(9);
    // No VAT is split out of a margin sale, so the net difference equals the gross one: 450.00 -
    // 500.00 = -50.00 in both, for the totals and for the single record alike.
    AddItem(correction, {-2, 50000, 0, 50000}, {-2, 45000, 0, 45000});
    EXPECT_EQ(correction.GetGrossTotal(), Grosze(-5000));
    EXPECT_EQ(correction.GetNetTotal(), Grosze(-5000));
    EXPECT_EQ(correction.GetVatTotal(), Currency());
    EXPECT_EQ(correction.GetRecords()->GetActiveCrtRecord(0)->GetNetDifference(), Grosze(-5000));
    EXPECT_EQ(correction.GetRecords()->GetActiveCrtRecord(0)->GetVatDifference(), Currency());
}

// Exemption makes the after sides exempt and counts by gross; the before sides keep the corrected
// invoice's rate, so the VAT of the corrected invoice is taken back; lifting it gives the after
// sides their rate back.
TEST_F(CrtInvoiceTest, SetExemptedKeepsTheBeforeRates)
{
    SetMode(3);
    correction.InvoiceData<"reverse_charge">().SetValue(true);
    TCrtInvoiceRecord& item = AddItem(correction, {23, 10000, 2300, 12300}, {23, 10000, 2300, 12300});
    TProduct& after = *item.GetAfter()->GetProduct();
    after.Prop<"calc_by">().SetValue(CalcByNet);
    after.Prop<"net_price">().SetValue(Grosze(10000));
    // Brings the other price in line with the net price of 100.00 at 23 %. It has to happen before
    // the exemption, which turns the product to counting by gross, where 123.00 is expected.
    after.RecalculateDependentPrice();
    ASSERT_TRUE(correction.SetExempted());
    EXPECT_TRUE(correction.InvoiceData<"exempted">().GetValue());
    // Exemption also clears the reverse charge set above.
    EXPECT_FALSE(correction.InvoiceData<"reverse_charge">().GetValue());
    EXPECT_EQ(Mode(), 2u);
    EXPECT_EQ(item.GetBefore()->GetProduct()->Prop<"tax_rate">().GetValue(), 23.0);
    EXPECT_EQ(after.Prop<"tax_rate">().GetValue(), VatRateExempt);
    EXPECT_EQ(after.Prop<"calc_by">().GetValue(), CalcByGross);
    EXPECT_TRUE(item.IsVatRateChanged());
    EXPECT_EQ(item.GetAfter()->Prop<"gross_value">().GetValue(), Grosze(12300));
    // Only the before side is left at 23 %, so its 23.00 VAT comes back whole as 0 - 23.00, while
    // the exempt rate adds none. The gross is 123.00 on both sides, so its difference is zero.
    EXPECT_EQ(correction.GetVatTotalForRate(23), Grosze(-2300));
    EXPECT_EQ(correction.GetVatTotalForRate(VatRateExempt), Currency());
    EXPECT_EQ(correction.GetVatTotal(), Grosze(-2300));
    EXPECT_EQ(correction.GetGrossTotal(), Currency());
    // Lifted, the after side gets its rate back and is counted by it again, still by gross.
    EXPECT_TRUE(correction.ClearExempted());
    EXPECT_FALSE(correction.InvoiceData<"exempted">().GetValue());
    EXPECT_EQ(after.Prop<"tax_rate">().GetValue(), 23.0);
    // Lifting does not bring back mode 3, which was set before the exemption; the document goes on
    // counting by gross.
    EXPECT_EQ(Mode(), 2u);
    EXPECT_EQ(item.GetAfter()->Prop<"gross_value">().GetValue(), Grosze(12300));
    EXPECT_EQ(correction.GetVatTotal(), Currency());
}

TEST_F(CrtInvoiceTest, ExemptionAlignsTheCorrectedSaleDateOnLegacyDates)
{
    correction.Corrected<"ci_date_of_issue">().SetAsString("2026-01-10");
    correction.Corrected<"ci_date_of_sale">().SetAsString("2026-01-05");
    // The flag must be set before SetExempted, which is the call that moves the sale date from 5
    // January to the issue date of 10 January.
    correction.InvoiceData<"legacy_exempted_dates">().SetValue(true);
    ASSERT_TRUE(correction.SetExempted());
    EXPECT_EQ(correction.Corrected<"ci_date_of_sale">().AsString(), "2026-01-10");
}

TEST_F(CrtInvoiceTest, SetSimplifiedCountsByGross)
{
    SetMode(1);
    TCrtInvoiceRecord& item = AddItem(correction, {23, 10000, 0, 0}, {23, 10000, 0, 0});
    ASSERT_TRUE(correction.SetSimplified());
    EXPECT_TRUE(correction.InvoiceData<"simplified">().GetValue());
    // Simplifying changes two places that must agree: the document's mode, here from 1 to 2, and
    // the calc_by of the product on the after side.
    EXPECT_EQ(Mode(), 2u);
    EXPECT_EQ(item.GetAfter()->GetProduct()->Prop<"calc_by">().GetValue(), CalcByGross);
}

TEST_F(CrtInvoiceTest, MissingDataFlags)
{
    SetMode(3);
    // Nothing filled: own number, corrected number, issuer and recipient.
    EXPECT_EQ(correction.GetMissingDataFlags(), 0x1u | 0x40 | 0x2 | 0x4);
    correction.Header<"serial_no">().SetValue("KOR 1/2026");
    // The KSeF number alone clears 0x40; the corrected invoice's serial number is still empty
    // here.
    correction.Corrected<"ci_ksef_no">().SetValue("1234567890-20260102-ABCDEF-01");
    SetParty(*correction.GetIssuer(), "Seller", "Street", "111");
    SetParty(*correction.GetRecipient(), "Buyer", "", "222");
    // The recipient has a name and a NIP but no address, which leaves 0x4 set on a correction that
    // is not simplified.
    EXPECT_EQ(correction.GetMissingDataFlags(), 0x4u);
    // A simplified correction is satisfied by the recipient's NIP.
    correction.InvoiceData<"simplified">().SetValue(true);
    EXPECT_EQ(correction.GetMissingDataFlags(), 0u);
    TCrtInvoiceRecord& item = AddItem(correction, {23, 0, 0, 0}, {23, 0, 0, 0});
    // A unit of one space counts as blank, yet a simplified correction reports nothing for this
    // item.
    item.GetAfter()->GetProduct()->Prop<"unit_type">().SetValue(" ");
    EXPECT_EQ(correction.GetMissingDataFlags(), 0u);
    correction.InvoiceData<"simplified">().SetValue(false);
    // With the address filled 0x4 stays away, so the item's own flag, 0x80, is the only one left
    // once the correction is no longer simplified.
    correction.GetRecipient()->Prop<"address">().SetValue("Road");
    EXPECT_EQ(correction.GetMissingDataFlags(), 0x80u);
}

TEST_F(CrtInvoiceTest, OtherRatesAndProductGroupsComeFromTheAfterSides)
{
    // Export: the whole document at 0 %.
    correction.InvoiceData<"territoriality">().SetValue(2);
    correction.InvoiceData<"export_transaction_rate">().SetValue(0.0);
    TCrtInvoiceRecord& item = AddItem(correction, {23, 0, 0, 0}, {0, 0, 0, 0});
    // The before side at 23 % does not count as another rate: only the after side, at 0 %, is held
    // against the document's rate.
    EXPECT_FALSE(correction.HasRecordsWithOtherVatRate());
    item.GetBefore()->GetProduct()->Prop<"groups">().SetValue(0x4);
    item.GetAfter()->GetProduct()->Prop<"groups">().SetValue(0x1);
    AddItem(correction, {0, 0, 0, 0}, {23, 0, 0, 0})
        .GetAfter()
        ->GetProduct()
        ->Prop<"groups">()
        .SetValue(0x10);
    EXPECT_TRUE(correction.HasRecordsWithOtherVatRate());
    correction.UpdateProductGroupsFromRecords();
    // The groups of the after sides are joined bit by bit: 0x1 | 0x10 = 0x11. The 0x4 set on a
    // before side must not appear.
    EXPECT_EQ(correction.InvoiceData<"product_groups">().GetValue(), 0x11u);
    correction.InvoiceData<"legacy_product_groups">().SetValue(true);
    // With legacy groups on, the update must leave the stored value alone; otherwise 7 would turn
    // back into 0x11.
    correction.InvoiceData<"product_groups">().SetValue(7);
    correction.UpdateProductGroupsFromRecords();
    EXPECT_EQ(correction.InvoiceData<"product_groups">().GetValue(), 7u);
}

TEST_F(CrtInvoiceTest, ResetsForRrAndMarginCorrections)
{
    auto& data = *correction.GetBasicInvoiceData();
    const auto setAll = [&](bool value) {
        // The braced list takes a single element type, so only properties of the same boolean type
        // can join it.
        for (auto* flag : {&data.Prop<"taxated_by_customer">(), &data.Prop<"oss">(), &data.Prop<"isg">(),
                           &data.Prop<"reverse_charge">(), &data.Prop<"simplified">(),
                           &data.Prop<"exempted">(), &data.Prop<"split_payment">(), &data.Prop<"tp">(),
                           &data.Prop<"fp">(), &data.Prop<"excise_refund">()})
            flag->SetValue(value);
    };
    setAll(true);
    data.Prop<"scope">().SetValue(2);
    data.Prop<"territoriality">().SetValue(1);
    data.Prop<"procedures">().SetValue(3);
    data.Prop<"product_groups">().SetValue(5);
    correction.Header<"base_currency">().SetValue(2);
    correction.Header<"recalc_between_currencies">().SetValue(true);
    correction.Header<"language">().SetValue(1);
    correction.Header<"language_2">().SetValue(2);
    correction.Header<"use_language_2">().SetValue(true);
    correction.ResetForRRCorrection();
    for (const bool flag : {data.Prop<"taxated_by_customer">().GetValue(), data.Prop<"oss">().GetValue(),
                            data.Prop<"isg">().GetValue(), data.Prop<"reverse_charge">().GetValue(),
                            data.Prop<"simplified">().GetValue(), data.Prop<"exempted">().GetValue(),
                            data.Prop<"split_payment">().GetValue(), data.Prop<"tp">().GetValue(),
                            data.Prop<"fp">().GetValue(), data.Prop<"excise_refund">().GetValue()})
        EXPECT_FALSE(flag);
    EXPECT_EQ(data.Prop<"scope">().GetValue(), 0u);
    EXPECT_EQ(data.Prop<"territoriality">().GetValue(), 0u);
    EXPECT_EQ(data.Prop<"procedures">().GetValue(), 0u);
    EXPECT_EQ(data.Prop<"product_groups">().GetValue(), 0u);
    // The base currency goes back to 1, not to 0 as the languages do.
    EXPECT_EQ(correction.Header<"base_currency">().GetValue(), 1u);
    EXPECT_FALSE(correction.Header<"recalc_between_currencies">().GetValue());
    EXPECT_EQ(correction.Header<"language">().GetValue(), 0u);
    EXPECT_EQ(correction.Header<"language_2">().GetValue(), 0u);
    EXPECT_FALSE(correction.Header<"use_language_2">().GetValue());

    // The RR reset has just cleared these flags, so they are raised again; otherwise the checks
    // after the margin reset would pass without it doing anything.
    setAll(true);
    // Starts from a mode other than 2, so that the reset's change to counting by gross can be
    // seen.
    SetMode(1);
    data.Prop<"territoriality">().SetValue(1);
    correction.ResetForMarginCorrection();
    EXPECT_EQ(Mode(), 2u);
    EXPECT_EQ(data.Prop<"territoriality">().GetValue(), 0u);
    EXPECT_FALSE(data.Prop<"oss">().GetValue());
    EXPECT_FALSE(data.Prop<"exempted">().GetValue());
    // The margin reset leaves the triangular-procedure flags alone.
    EXPECT_TRUE(data.Prop<"tp">().GetValue());
    EXPECT_TRUE(data.Prop<"fp">().GetValue());
}

TEST_F(CrtInvoiceTest, ConvertedTotalsInTheRecalculationCurrency)
{
    SetMode(1);
    correction.Header<"recalc_between_currencies">().SetValue(true);
    correction.Header<"base_currency">().SetValue(2);
    correction.Header<"recalc_currency">().SetValue(1);
    correction.Header<"exchange_rate">().SetValue(4.3);
    correction.Header<"denominator">().SetValue(1);
    AddItem(correction, {23, 10000, 0, 0}, {8, 10000, 0, 0});
    // The VAT difference of each rate is converted at 4.3: -23.00 gives -98.90 and 8.00 gives
    // 34.40. Together they make the -64.50 expected of the total, while the net differences of
    // -100.00 and +100.00 cancel out.
    EXPECT_EQ(correction.GetConvertedVatTotalForRate(23), Grosze(-9890));
    EXPECT_EQ(correction.GetConvertedVatTotalForRate(8), Grosze(3440));
    EXPECT_EQ(correction.GetTotalsByRate(true).ConvertedOf(23).vat, Grosze(-9890));
    ExpectTableOfGetters(correction, true);
    EXPECT_EQ(correction.GetConvertedVatTotal(), Grosze(-6450));
    EXPECT_EQ(correction.GetConvertedNetTotal(), Currency());
}

} // namespace
