// The cyclic invoice window's rules as tables: the kind list and row of each kind, the VAT row
// chosen into cycles of each template with the kind's default remarks, the template's refusals and
// the generation's refusals in their order, and the delayed-ownership box by the payment mode.
#include "client/sales/rules/InvoiceCycleRules.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/cycles/InvoiceCycleOfDocuments.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Clientsales;

// The data model is registered once for the suite, before any cycle or invoice is created. The
// settings are a member, so each test starts with new ones and the remarks added in one do not
// reach another.
class InvoiceCycleRulesTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    Companysettings::TMySettings settings;
};

// Building a std::string from a null pointer is undefined, so a null key becomes an empty text and
// the tables can write "no refusal" as "".
std::string KeyOf(const char* key)
{
    return key != nullptr ? key : "";
}

TEST_F(InvoiceCycleRulesTest, EachKindShowsItsListAndRow)
{
    struct TCase
    {
        std::uint32_t kind;
        TCycleKindList list;
        // Row 0 is also what kinds outside the VAT list give, so the row means something only
        // together with the list.
        int row;
    } const cases[] = {
        {1, TCycleKindList::Vat, 0},     {2, TCycleKindList::Vat, 1},     {6, TCycleKindList::Vat, 2},
        {7, TCycleKindList::Receipt, 0}, {9, TCycleKindList::Margin, 0}, {0, TCycleKindList::None, 0},
        {5, TCycleKindList::None, 0},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(CycleKindListOf(c.kind), c.list) << c.kind;
        EXPECT_EQ(CycleVatRowOf(c.kind), c.row) << c.kind;
    }
}

TEST_F(InvoiceCycleRulesTest, TheVatRowBecomesTheKindWithItsDefaultRemarks)
{
    settings.DefaultRemarks().AddItem(6, "Proforma nie jest dokumentem księgowym");
    // A default made of blanks counts as none: choosing row 1 turns the cycle into kind 2 but
    // leaves the template's own remarks.
    settings.DefaultRemarks().AddItem(2, "  ");
    struct TCase
    {
        std::uint32_t cycleKind;
        int row;
        std::uint32_t kindAfter;
        // This is what the choice returns. It reports replaced remarks, not a changed kind: the
        // first case moves from 1 to 2 and still returns false.
        bool remarksReplaced;
        const char* remarks;
    } const cases[] = {
        {1, 1, 2, false, "Uwagi własne"},
        {1, 2, 6, true, "Proforma nie jest dokumentem księgowym"},
        {6, 0, 1, false, "Uwagi własne"},
        // A row the list does not have, and a cycle of another template, change nothing.
        {2, 3, 2, false, "Uwagi własne"},
        {2, -1, 2, false, "Uwagi własne"},
        {9, 2, 9, false, "Uwagi własne"},
        {7, 0, 7, false, "Uwagi własne"},
    };
    for (const TCase& c : cases) {
        Gxdataspace::TInvoiceCycle cycle;
        cycle.Prop<"document_type">().SetValue(c.cycleKind);
        cycle.GetTemplate()->Header<"remarks">().SetValue("Uwagi własne");
        // Read before the choice, to be compared with the template's kind afterwards.
        const std::uint32_t templateKind = cycle.GetTemplate()->Header<"document_type">().GetValue();
        EXPECT_EQ(ChooseCycleVatRow(cycle, c.row, settings), c.remarksReplaced) << c.cycleKind << " " << c.row;
        EXPECT_EQ(cycle.Prop<"document_type">().GetValue(), c.kindAfter) << c.cycleKind << " " << c.row;
        EXPECT_EQ(cycle.GetTemplate()->Header<"remarks">().GetValue(), c.remarks) << c.cycleKind << " " << c.row;
        // The template keeps the kind of its class; the documents made from it take the cycle's.
        EXPECT_EQ(cycle.GetTemplate()->Header<"document_type">().GetValue(), templateKind);
    }
}

TEST_F(InvoiceCycleRulesTest, ApplyingTheVatRowKeepsTheTemplatesRemarks)
{
    settings.DefaultRemarks().AddItem(6, "Proforma nie jest dokumentem księgowym");
    Gxdataspace::TInvoiceCycle cycle;
    cycle.Prop<"document_type">().SetValue(1u);
    cycle.GetTemplate()->Header<"remarks">().SetValue("Uwagi własne");
    // Here the result tells whether the row was applied: row 2 gives kind 6 and true, though the
    // remarks set for 6 are left unused. Row 3 below gives false, and the kind stays 6.
    EXPECT_TRUE(ApplyCycleVatRow(cycle, 2));
    EXPECT_EQ(cycle.Prop<"document_type">().GetValue(), 6u);
    EXPECT_EQ(cycle.GetTemplate()->Header<"remarks">().GetValue(), "Uwagi własne") << "only a choice brings remarks";
    EXPECT_FALSE(ApplyCycleVatRow(cycle, 3));
    EXPECT_EQ(cycle.Prop<"document_type">().GetValue(), 6u);
}

TEST_F(InvoiceCycleRulesTest, TheSellersGapRefusesBeforeTheRows)
{
    struct TCase
    {
        std::uint32_t flags;
        const char* refusal;
    } const cases[] = {
        {0x00, ""},
        {0x02, "SellerBlanksWarn"},
        {0x80, "ProductsBlanksWarn"},
        {0x82, "SellerBlanksWarn"},
        // A template has no purchaser: that gap refuses nothing.
        {0x04, ""},
        {0x01, ""},
    };
    // The flags are tested by bit, the seller's 2 before the items' 0x80, so 0x82 names the seller
    // alone. Bits 1 and 4 refuse nothing here.
    for (const TCase& c : cases)
        EXPECT_EQ(KeyOf(CycleTemplateRefusal(c.flags)), c.refusal) << c.flags;
}

TEST_F(InvoiceCycleRulesTest, AGenerationIsRefusedInOrder)
{
    // The facts read as numbering mode, purchasers, selected only and ticked. The numbering is
    // judged first, so {1, 0, true, 0} names it although customers are missing too. Next comes an
    // empty purchaser list, and last the ticks, which count only when the selection is used: {2,
    // 3, false, 0} passes with none ticked.
    struct TCase
    {
        TCycleGenerationFacts facts;
        const char* refusal;
    } const cases[] = {
        {{2, 3, false, 0}, ""},
        {{2, 3, true, 1}, ""},
        {{2, 3, true, 0}, "ErrorNoSelectedCustomers"},
        {{2, 0, true, 0}, "ErrorNoCustomers"},
        {{2, 0, false, 0}, "ErrorNoCustomers"},
        // Manual numbering refuses even when everything else is valid.
        {{0, 3, false, 0}, "ErrorNoAutoNumber"},
        {{1, 0, true, 0}, "ErrorNoAutoNumber"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(KeyOf(CycleGenerationRefusal(c.facts)), c.refusal)
            << c.facts.seqNoMode << " " << c.facts.purchasers << " " << c.facts.selectedOnly << " " << c.facts.ticked;
}

TEST_F(InvoiceCycleRulesTest, DelayedOwnershipShowsForCashAndTransfer)
{
    struct TCase
    {
        std::uint32_t paymentMode;
        bool shown;
    } const cases[] = {{0, true}, {1, true}, {2, false}, {5, false}};
    for (const TCase& c : cases) {
        Gxdataspace::TRegularInvoice invoice;
        invoice.GetPaymentTerms()->Prop<"mode">().SetValue(c.paymentMode);
        // The whole state is compared, so the purchaser count of 3 must pass through unchanged
        // while the payment mode alone decides the box: shown for 0 and 1, hidden for 2 and 5.
        EXPECT_EQ(CyclePurchasersStateOf(invoice, 3), (TCyclePurchasersState{c.shown, 3})) << c.paymentMode;
    }
}

} // namespace
