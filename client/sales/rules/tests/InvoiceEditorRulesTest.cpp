// The invoice window's rules over real invoices, as tables: captions (correction, number,
// duplicate, read-only, KSeF status), kind switching (what each kind clears, the number's kind,
// remarks kept when the new kind's defaults are blank) and what the regular window shows.
#include "client/sales/rules/InvoiceCaption.h"
#include "client/sales/rules/InvoiceKindChange.h"
#include "client/sales/rules/RegularInvoiceControls.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace Clientsales;
using Gxdataspace::TRegularInvoice;
using enum Protocol::TKsefStatus;

// Runs the invoice window's rule functions on real invoice, margin invoice and receipt objects and
// compares what they return or change with table rows. The suite set-up registers the data model
// and loads the message resources once, before a test body builds its first document. The tests
// then follow one path: build a document, set the properties a rule reads, call the rule, compare.
// Documents are built anew for each row, so a value cleared in one row can't leak into the next.
class InvoiceEditorRulesTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        const std::array<int, 2> parts{20102, 10002};
        // ASSERT_TRUE returns from this set-up function alone, so the load stays the last step
        // here; a step placed after it would be skipped on failure.
        ASSERT_TRUE(Velmocommons::GTL_LoadMultiPartShellRes(parts));
    }
    // GoogleTest constructs a new fixture object for each test, so default remarks added by the
    // kind switching test are not seen by the exemption test, which passes the same member.
    Companysettings::TMySettings settings;
};

TEST_F(InvoiceEditorRulesTest, CaptionsMarkCorrectionsDuplicatesReadOnlyAndKsef)
{
    // The rows fix the order of the caption's parts: title, kind mark, number, duplicate mark,
    // read-only mark, KSeF status. The mark in square brackets after the title appears for a
    // correction with 9 and not for one with 5. The last row casts 7 to a status and expects the
    // number followed by one trailing space, while None leaves nothing after the number.
    struct TCase
    {
        // The inner braces fill the facts by position. Two neighbouring flags swapped in the
        // struct would still compile and silently change what the rows mean.
        TInvoiceCaptionFacts facts;
        const char* expected;
    } const cases[] = {
        {{"Faktura VAT", 0, false, "", false, false, None}, "Faktura VAT"},
        {{"Faktura VAT", 0, true, "FV 7/2024", false, false, None}, "Faktura VAT FV 7/2024"},
        {{"Faktura VAT", 0, true, "FV 7/2024", true, false, None}, "Faktura VAT FV 7/2024 (duplikat)"},
        {{"Faktura korygująca", 9, true, "K 1", false, false, None}, "Faktura korygująca [VAT marża] K 1"},
        {{"Faktura korygująca", 5, false, "", false, false, None}, "Faktura korygująca"},
        {{"Faktura VAT", 0, true, "FV 8", false, true, Accepted},
         "Faktura VAT FV 8 [TYLKO ODCZYT] [KSEF ZAAKCEPTOWANO]"},
        {{"Faktura VAT", 0, true, "FV 9", false, false, SentOnline},
         "Faktura VAT FV 9 [KSEF WYSŁANO ONLINE - PRZETWARZANIE]"},
        {{"Faktura VAT", 0, true, "FV 9", false, false, Rejected}, "Faktura VAT FV 9 [KSEF ODRZUCONO]"},
        {{"Faktura VAT", 0, true, "FV 9", false, false, static_cast<Protocol::TKsefStatus>(7)},
         "Faktura VAT FV 9 "},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(InvoiceCaption(c.facts), c.expected);
}

TEST_F(InvoiceEditorRulesTest, KindSwitchingClearsWhatTheNewKindDoesNotAllow)
{
    // Kind 6 gets a real default and kind 8 one made of spaces. Switching 1 to 6 therefore
    // replaces "Uwagi własne", while 1 to 8 keeps it, because three spaces count as blank. Kinds 1
    // and 2 get no default here and keep the remarks too.
    settings.DefaultRemarks().AddItem(6, "Proforma nie jest dokumentem księgowym");
    settings.DefaultRemarks().AddItem(8, "   ");
    struct TCase
    {
        std::uint32_t from;
        std::uint32_t to;
        // The kind the invoice started with, passed separately because the current kind may
        // already differ from it, as in the row 6 to 1 with initial 1.
        std::uint32_t initial;
        bool simplifiedKept;
        bool reverseChargeKept;
        const char* remarks;
        // Going back to the initial kind gives 0: 6 to 1 with initial 1. Otherwise it is the kind
        // being left, not the initial one: 1 to 2 with initial 6 gives 1.
        std::uint32_t numberPreviousKind;
    } const cases[] = {
        {1, 6, 1, true, true, "Proforma nie jest dokumentem księgowym", 1},
        {1, 8, 1, false, false, "Uwagi własne", 1},
        {6, 1, 1, true, true, "Uwagi własne", 0},
        {1, 2, 6, true, true, "Uwagi własne", 1},
    };
    for (const TCase& c : cases) {
        TRegularInvoice invoice;
        // ApplyKindChange has no parameter for the old kind, so it has to be on the invoice before
        // the call.
        invoice.Header<"document_type">().SetValue(c.from);
        invoice.Header<"remarks">().SetValue("Uwagi własne");
        // The three flags start as true so that a cleared one can be told from one that was never
        // set. Of the target kinds in the table, 8 clears them and 6, 1 and 2 leave them.
        invoice.InvoiceData<"simplified">().SetValue(true);
        invoice.InvoiceData<"reverse_charge">().SetValue(true);
        invoice.InvoiceData<"fp">().SetValue(true);
        const TKindChange change = ApplyKindChange(invoice, c.to, c.initial, settings);
        EXPECT_EQ(invoice.Header<"document_type">().GetValue(), c.to);
        EXPECT_EQ(invoice.InvoiceData<"simplified">().GetValue(), c.simplifiedKept) << c.from << "->" << c.to;
        // The returned flag reports an actual clearing, so with a start value of true it is the
        // exact opposite of the kept value.
        EXPECT_EQ(change.simplifiedCleared, !c.simplifiedKept);
        EXPECT_EQ(invoice.InvoiceData<"reverse_charge">().GetValue(), c.reverseChargeKept) << c.to;
        EXPECT_EQ(invoice.InvoiceData<"fp">().GetValue(), c.to != 8) << c.to;
        EXPECT_EQ(invoice.Header<"remarks">().GetValue(), c.remarks) << c.to;
        EXPECT_EQ(change.numberPreviousKind, c.numberPreviousKind) << c.from << "->" << c.to;
    }
}

TEST_F(InvoiceEditorRulesTest, AnExemptionEndsOnAKindWithoutIt)
{
    TRegularInvoice invoice;
    invoice.Header<"document_type">().SetValue(1u);
    // The checks below mean nothing unless the exemption was really set, so a refusal ends the
    // test here.
    ASSERT_TRUE(invoice.SetExempted());
    const TKindChange kept = ApplyKindChange(invoice, 6, 1, settings);
    EXPECT_FALSE(kept.exemptionCleared);
    EXPECT_TRUE(invoice.InvoiceData<"exempted">().GetValue());
    // The same invoice goes on from kind 6, where the first call left it, so the exemption has to
    // survive 1 to 6 before 6 to 8 can end it.
    const TKindChange cleared = ApplyKindChange(invoice, 8, 1, settings);
    EXPECT_TRUE(cleared.exemptionCleared);
    EXPECT_FALSE(invoice.InvoiceData<"exempted">().GetValue());
}

TEST_F(InvoiceEditorRulesTest, TheRegularWindowShowsByKindTermsAndRecipient)
{
    // Kind 8 turns the scope off and shows the undefined recipient box. Delayed ownership needs
    // payment mode 0 or 1 and a kind other than 8: kind 1 with mode 12 and kind 8 with mode 0 both
    // hide it. The purchaser is disabled just where kind 8 meets a ticked undefined recipient; the
    // same tick on kind 1 changes nothing.
    struct TCase
    {
        std::uint32_t kind;
        std::uint32_t paymentMode;
        bool undefinedRecipient;
        bool scope;
        bool delayedOwnership;
        bool undefinedShown;
        bool purchaserEnabled;
    } const cases[] = {
        {1, 0, false, true, true, false, true},   {1, 1, false, true, true, false, true},
        {1, 12, false, true, false, false, true}, {6, 1, false, true, true, false, true},
        {8, 0, false, false, false, true, true},  {8, 0, true, false, false, true, false},
        {1, 0, true, true, true, false, true},    {2, 3, false, true, false, false, true},
    };
    for (const TCase& c : cases) {
        TRegularInvoice invoice;
        invoice.Header<"document_type">().SetValue(c.kind);
        invoice.Header<"undefined_recipient">().SetValue(c.undefinedRecipient);
        invoice.GetPaymentTerms()->Prop<"mode">().SetValue(c.paymentMode);
        const TRegularInvoiceControls controls =
            RegularInvoiceControlsOf(invoice, TRegularInvoiceVariant::Regular);
        // These two depend on the variant argument, not on the row: the margin test further down
        // expects the opposite pair.
        EXPECT_TRUE(controls.kindShown);
        EXPECT_FALSE(controls.marginProcedureShown);
        EXPECT_EQ(controls.scopeEnabled, c.scope) << c.kind;
        EXPECT_EQ(controls.delayedOwnershipShown, c.delayedOwnership) << c.kind << " " << c.paymentMode;
        EXPECT_EQ(controls.undefinedRecipientShown, c.undefinedShown) << c.kind;
        EXPECT_EQ(controls.purchaserEnabled, c.purchaserEnabled) << c.kind << " " << c.undefinedRecipient;
        EXPECT_FALSE(controls.duplicateShown);
        EXPECT_TRUE(controls.dateOfSaleEnabled);
    }
}

// The order data of down-payment and final invoices, for the kinds with an order specification.
TEST_F(InvoiceEditorRulesTest, OrderMetricsFollowTheKindAndTheScope)
{
    // Both conditions must hold: a scope of 2 or 3 and a kind other than 8. Kind 1 fails with
    // scope 1 or 0, and kind 8 fails even with scope 3.
    const struct
    {
        std::uint32_t kind;
        std::uint32_t scope;
        bool enabled;
    } cases[] = {{1, 2, true}, {1, 3, true}, {2, 3, true}, {6, 2, true}, {1, 1, false},
                 {1, 0, false}, {8, 3, false}, {8, 2, false}};
    for (const auto& c : cases) {
        TRegularInvoice invoice;
        invoice.Header<"document_type">().SetValue(c.kind);
        invoice.InvoiceData<"scope">().SetValue(c.scope);
        EXPECT_EQ(RegularInvoiceControlsOf(invoice, TRegularInvoiceVariant::Regular).orderMetricsEnabled, c.enabled)
            << c.kind << "/" << c.scope;
    }
    // No document type is set here: the margin invoice keeps the kind it was built with, and scope
    // 3 is enough to enable the order data.
    Gxdataspace::TMarginInvoice margin;
    margin.InvoiceData<"scope">().SetValue(3u);
    EXPECT_TRUE(RegularInvoiceControlsOf(margin, TRegularInvoiceVariant::Margin).orderMetricsEnabled);
}

// The margin variant trades the kind list for the margin procedure and otherwise shows what a
// sale invoice shows: delayed ownership for cash, no undefined recipient.
TEST_F(InvoiceEditorRulesTest, TheMarginVariantShowsTheProcedureInsteadOfTheKind)
{
    struct TCase
    {
        std::uint32_t paymentMode;
        bool delayedOwnership;
    } const cases[] = {{0, true}, {1, true}, {3, false}};
    for (const TCase& c : cases) {
        Gxdataspace::TMarginInvoice invoice;
        invoice.GetPaymentTerms()->Prop<"mode">().SetValue(c.paymentMode);
        const TRegularInvoiceControls controls =
            RegularInvoiceControlsOf(invoice, TRegularInvoiceVariant::Margin);
        EXPECT_FALSE(controls.kindShown);
        EXPECT_TRUE(controls.marginProcedureShown);
        EXPECT_EQ(controls.delayedOwnershipShown, c.delayedOwnership) << c.paymentMode;
        EXPECT_FALSE(controls.undefinedRecipientShown);
        EXPECT_TRUE(controls.purchaserEnabled);
    }
}

// A receipt offers delayed ownership for cash and transfer, as a sale invoice does.
TEST_F(InvoiceEditorRulesTest, AReceiptOffersDelayedOwnershipForCashAndTransfer)
{
    // The receipt is passed straight to DelayedOwnershipShown, without the window's controls.
    // Modes 2 and 12 mark the other side of the rule.
    struct TCase
    {
        std::uint32_t paymentMode;
        bool shown;
    } const cases[] = {{0, true}, {1, true}, {2, false}, {12, false}};
    for (const TCase& c : cases) {
        Gxdataspace::TReceipt receipt;
        receipt.GetPaymentTerms()->Prop<"mode">().SetValue(c.paymentMode);
        EXPECT_EQ(DelayedOwnershipShown(receipt), c.shown) << c.paymentMode;
    }
}

TEST_F(InvoiceEditorRulesTest, TheKindListMapsItsItemsAndKindsBothWays)
{
    using Protocol::TDocumentKind;
    // The third column differs from the first where the index lies outside the list: -1 and 4 both
    // fall back to VAT, and VAT maps back to 0. For 0 to 3 the two mappings undo each other.
    struct TCase
    {
        int index;
        TDocumentKind kind;
        int indexOfKind;
    } const cases[] = {{0, TDocumentKind::Vat, 0},      {1, TDocumentKind::VatMp, 1},
                       {2, TDocumentKind::ProForma, 2}, {3, TDocumentKind::Internal, 3},
                       {-1, TDocumentKind::Vat, 0},     {4, TDocumentKind::Vat, 0}};
    for (const TCase& c : cases) {
        EXPECT_EQ(RegularInvoiceKindAt(c.index), Protocol::Code(c.kind)) << c.index;
        EXPECT_EQ(RegularInvoiceKindIndex(Protocol::Code(c.kind)), c.indexOfKind) << c.index;
    }
    // Kinds the list does not offer, and no kind, show as VAT.
    for (const TDocumentKind kind : {TDocumentKind::VatRr, TDocumentKind::CorrectingInvoice, TDocumentKind::Margin})
        EXPECT_EQ(RegularInvoiceKindIndex(Protocol::Code(kind)), 0) << Protocol::Code(kind);
    EXPECT_EQ(RegularInvoiceKindIndex(0), 0);
}

} // namespace
