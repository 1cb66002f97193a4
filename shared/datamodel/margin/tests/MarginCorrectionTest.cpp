// A correcting invoice filled from a margin invoice: the margin procedure, gross-only items in mode
// 2 whatever mode the invoice had, and its totals against whole-grosze references, with the after
// sides kept, emptied or given new quantities.

#include "shared/datamodel/corrections/CrtInvoiceData.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/GrossRowsFixture.h"

#include <map>
#include <tuple>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

// The mode the correction must end up in, also when the invoice itself was set to 1 or 3.
constexpr unsigned GrossMode = 2;
constexpr std::uint32_t UsedGoods = 2;

// The invoice's calculation mode, and whether the after sides start empty.
class MarginCorrectionTest : public CorrectionTestBase,
                             public ::testing::WithParamInterface<std::tuple<unsigned, bool>>
{
protected:
    // Gives the invoice values that the correction must either take over or drop, so that a check
    // cannot pass merely because a field kept its default.
    void SetUp() override
    {
        // Records each notification as a pair of addresses, which lets a test check both the count
        // and the two documents involved.
        SetDerivedDocumentHook([this](const TBasicDocument& source, TBasicDocument& target) {
            derived.emplace_back(&source, &target);
        });
        invoice.Header<"serial_no">().SetValue("FM 3/2026");
        SetParty(*invoice.GetIssuer(), "Seller", "Street", "111");
        SetParty(*invoice.GetRecipient(), "Buyer", "Road", "222");
        invoice.InvoiceData<"calculation_mode">().SetValue(std::get<0>(GetParam()));
        // The settings from here to territoriality differ from false and 0; the first test expects
        // split payment, reverse charge and territoriality to be cleared in the correction.
        invoice.InvoiceData<"discount_type">().SetValue(3);
        invoice.InvoiceData<"split_payment">().SetValue(true);
        invoice.InvoiceData<"reverse_charge">().SetValue(true);
        invoice.InvoiceData<"territoriality">().SetValue(2);
        invoice.GetMarginInvoiceData()->Prop<"procedure">().SetValue(UsedGoods);
        // The reference lines hold whole grosze, thousandths and percents, so expected sums are
        // integer sums. They become doubles just for the rows: 1500 thousandths is a quantity of
        // 1.5, and 10 percent is a discount of 0.1.
        lines = ReferenceLines(30);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const TReferenceLine& line = lines[i];
            AddGrossRow(*invoice.GetRecords(),
                        {line.priceGrosze, line.quantityThousandths / 1000.0, static_cast<double>(line.ratePercent),
                         line.discountPercent / 100.0});
            // The deleted row sits in the middle and is missing from lines. From there on list
            // positions and active positions differ by one: lines[5] is active row 5 but the
            // seventh row added.
            if (i == 4)
                AddGrossRow(*invoice.GetRecords(), {99999, 3, 23, 0, "Usunięty"}).SetDeleted(true);
        }
        // Just the first row gets a translation and an item procedure; the first test looks for
        // both on the first correction item.
        TMarginInvoiceRecord& first = *invoice.GetRecords()->GetActiveRecord(0);
        first.GetProduct()->GetTranslatedValues()->CompleteValues();
        first.GetProduct()->GetTranslatedValues()->FindValue(462, 1)->SetValue("Hammer");
        first.GetItemOptions()->Prop<"procedure">().SetValue(1);
    }
    // The hook's lambda holds a pointer to this fixture, so it must be removed before the fixture
    // is destroyed.
    void TearDown() override { SetDerivedDocumentHook({}); }

    bool ZeroAfter() const { return std::get<1>(GetParam()); }
    const TCrtInvoiceRecordsList& Items() const { return *correction.GetRecords(); }

    TMarginInvoice invoice;
    std::vector<TReferenceLine> lines;
    std::vector<std::pair<const TBasicDocument*, TBasicDocument*>> derived;
};

TEST_P(MarginCorrectionTest, TakesTheProcedureAndRunsGrossOnly)
{
    // An item and a set flag from earlier use show that filling replaces old content instead of
    // adding to it.
    correction.GetRecords()->AddNew()->SetInserted(true);
    correction.CrtData<"adjust_issuer">().SetValue(true);
    invoice.FillCorrectionDocument(correction, ZeroAfter());

    EXPECT_EQ(correction.Corrected<"ci_serial_no">().GetValue(), "FM 3/2026");
    EXPECT_EQ(correction.Corrected<"ci_type">().GetValue(), TMarginInvoice::Kind);
    EXPECT_EQ(correction.CrtData<"crt_margin_procedure">().GetValue(), UsedGoods);
    EXPECT_EQ(correction.Corrected<"ci_margin_procedure">().GetValue(), UsedGoods);
    EXPECT_EQ(Mode(), GrossMode);
    EXPECT_FALSE(correction.InvoiceData<"split_payment">().GetValue());
    EXPECT_FALSE(correction.InvoiceData<"reverse_charge">().GetValue());
    EXPECT_EQ(correction.InvoiceData<"territoriality">().GetValue(), 0u);
    EXPECT_EQ(correction.GetCorrectedSeller()->Prop<"name">().GetValue(), "Seller");
    EXPECT_EQ(correction.GetCorrectedPurchaser()->Prop<"nip">().GetValue(), "222");
    EXPECT_FALSE(correction.CrtData<"adjust_issuer">().GetValue());
    // Exactly one notification is expected, so a second call anywhere along the fill would fail
    // here.
    ASSERT_EQ(derived.size(), 1u);
    EXPECT_EQ(derived[0].first, &invoice);
    EXPECT_EQ(derived[0].second, &correction);

    // The item the correction had is gone, the deleted row gives none.
    ASSERT_EQ(Items().GetItemCount(), static_cast<int>(lines.size()));
    // Item i, active row i and lines[i] describe the same row, because the deleted row is skipped
    // on both sides.
    for (int i = 0; i < Items().GetItemCount(); ++i) {
        SCOPED_TRACE(i);
        const TMarginInvoiceRecord& row = *invoice.GetRecords()->GetActiveRecord(i);
        const TCrtInvoiceRecord& item = *Items().GetCrtRecord(i);
        // The expected value comes from the integer reference and not from the row, so a wrong
        // amount in the row cannot confirm itself.
        const Currency value = Grosze(ReferenceValue(lines[i]));
        EXPECT_TRUE(item.IsInserted());
        EXPECT_EQ(item.Prop<"name">().GetValue(), row.GetProduct()->Prop<"name">().GetValue());
        const TCrtSubrecord& before = *item.GetBefore();
        // The before side carries the full gross as net, with no VAT taken out even for rows at a
        // non-zero rate.
        EXPECT_EQ(before.Prop<"net_value">().GetValue(), value);
        EXPECT_EQ(before.Prop<"gross_value">().GetValue(), value);
        EXPECT_EQ(before.Prop<"tax_amount">().GetValue(), Currency());
        EXPECT_EQ(before.GetProduct()->Prop<"net_price">().GetValue(), Grosze(lines[i].priceGrosze));
        EXPECT_EQ(before.GetProduct()->Prop<"gross_price">().GetValue(), Grosze(lines[i].priceGrosze));
        EXPECT_EQ(before.GetQuantity(), row.GetQuantity());
        const TCrtSubrecord& after = *item.GetAfter();
        // Discount and rate stay on the after side even when it is emptied; quantity and value are
        // what drop to zero.
        EXPECT_EQ(after.GetProduct()->Prop<"discount">().GetValue(), lines[i].discountPercent / 100.0);
        EXPECT_EQ(after.GetProduct()->Prop<"tax_rate">().GetValue(), static_cast<double>(lines[i].ratePercent));
        EXPECT_EQ(after.GetQuantity(), ZeroAfter() ? 0.0 : row.GetQuantity());
        EXPECT_EQ(after.Prop<"gross_value">().GetValue(), ZeroAfter() ? Currency() : value);
        if (!ZeroAfter()) {
            EXPECT_EQ(after.Prop<"net_value">().GetValue(), value);
            EXPECT_EQ(after.Prop<"tax_amount">().GetValue(), Currency());
        }
    }
    EXPECT_EQ(Items().GetCrtRecord(0)->GetItemOptions()->Prop<"procedure">().GetValue(), 1u);
    ASSERT_NE(Items().GetCrtRecord(0)->GetTranslatedValues()->FindValue(1122, 1), nullptr);
    EXPECT_EQ(Items().GetCrtRecord(0)->GetTranslatedValues()->FindValue(1122, 1)->GetValue(), "Hammer");

    // Summed in whole grosze, so the expected totals pick up no rounding error from floating
    // point.
    std::map<int, std::int64_t> perRate;
    std::int64_t total = 0;
    for (const TReferenceLine& line : lines) {
        perRate[line.ratePercent] += ReferenceValue(line);
        total += ReferenceValue(line);
    }
    EXPECT_EQ(correction.GetGrossBeforeTotal(), Grosze(total));
    EXPECT_EQ(correction.GetNetBeforeTotal(), Grosze(total));
    EXPECT_EQ(correction.GetVatBeforeTotal(), Currency());
    // A correction's total is after less before. Emptied after sides give 0 - total, so a total of
    // 12345 grosze is expected as -123.45; kept sides cancel out to 0.00.
    const std::int64_t sign = ZeroAfter() ? -1 : 0;
    EXPECT_EQ(correction.GetGrossTotal(), Grosze(sign * total));
    EXPECT_EQ(correction.GetNetTotal(), Grosze(sign * total));
    EXPECT_EQ(correction.GetVatTotal(), Currency());
    // The integer percent is passed as a double, which represents whole numbers of this size
    // exactly.
    for (const auto& [rate, gross] : perRate) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(correction.GetGrossTotalForRate(rate), Grosze(sign * gross));
        EXPECT_EQ(correction.GetNetTotalForRate(rate), Grosze(sign * gross));
        EXPECT_EQ(correction.GetVatTotalForRate(rate), Currency());
    }
}

// New quantities on the after sides, recomputed as the client does after an edit: the differences
// are the reference values of the new quantities less those of the old.
TEST_P(MarginCorrectionTest, NewQuantitiesCountInWholeGrosze)
{
    // The expected figures below do not depend on ZeroAfter: every after quantity is overwritten,
    // whether it started at the old quantity or at 0.
    invoice.FillCorrectionDocument(correction, ZeroAfter());
    std::map<int, std::int64_t> perRate;
    std::int64_t total = 0;
    for (int i = 0; i < Items().GetItemCount(); ++i) {
        TReferenceLine changed = lines[i];
        // Integer arithmetic that cycles through about half, the same and one and a half times the
        // old quantity: 1000 thousandths become 501, 1001 or 1501 for i of 0, 1 or 2. The added 1
        // keeps the quantity above zero and makes the middle case differ from the old one.
        changed.quantityThousandths = (lines[i].quantityThousandths * (i % 3 + 1)) / 2 + 1;
        TCrtSubrecord& after = *Items().GetCrtRecord(i)->GetAfter();
        after.GetQuantityObject()->Prop<"value">().SetValue(changed.quantityThousandths / 1000.0);
        // Has to follow the new quantity and precede the reads, since the value checked next is
        // the one worked out from that quantity.
        after.Recalculate();
        EXPECT_EQ(after.Prop<"gross_value">().GetValue(), Grosze(ReferenceValue(changed))) << i;
        // Signed, so reductions and increases at one rate offset each other: 5000 grosze changed
        // to 7500 adds 2500, changed to 2500 it takes 2500 away.
        const std::int64_t difference = ReferenceValue(changed) - ReferenceValue(lines[i]);
        perRate[changed.ratePercent] += difference;
        total += difference;
    }
    EXPECT_EQ(Mode(), GrossMode);
    EXPECT_EQ(correction.GetGrossTotal(), Grosze(total));
    EXPECT_EQ(correction.GetNetTotal(), Grosze(total));
    EXPECT_EQ(correction.GetVatTotal(), Currency());
    for (const auto& [rate, gross] : perRate)
        EXPECT_EQ(correction.GetGrossTotalForRate(rate), Grosze(gross)) << rate;
    // A positive difference is owed by the recipient; a negative one, and also exactly zero, names
    // the issuer as payer.
    EXPECT_EQ(correction.GetPayer(), total > 0 ? correction.GetRecipient() : correction.GetIssuer());
}

// Three modes times two after-side settings run each test six times.
INSTANTIATE_TEST_SUITE_P(InvoiceModes, MarginCorrectionTest,
                         ::testing::Combine(::testing::Values(1u, 2u, 3u), ::testing::Bool()));

} // namespace
