#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/InvoiceCorrectionTarget.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/datamodel/DocumentStandIns.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

// Currency's scaled integer counts ten-thousandths, so one cent is 100 units: Money(12300) is
// FromScaled(1230000), or 123.00.
Currency Money(std::int64_t cents)
{
    return Currency::FromScaled(cents * 100);
}

// An invoice whose totals and rates are set by the test, with a list of stand-in rows.
class TTestInvoice : public TBasicInvoice
{
public:
    explicit TTestInvoice(bool light = false) : TBasicInvoice(nullptr, 0, light)
    {
        // A light invoice gets no row list, in line with the base, which creates no child objects
        // for it either.
        if (!light)
            m_records = new Datacore::TBasicObjectList(RowTypeId, this, RowsLinkColumn);
    }
    Velmocommons::TDateTime GetPaymentDueDate() const override { return 0.0; }
    Currency GetNetTotal() const override { return totals[0]; }
    Currency GetVatTotal() const override { return totals[1]; }
    Currency GetGrossTotal() const override { return totals[2]; }
    Currency GetConvertedNetTotal() const override { return totals[3]; }
    Currency GetConvertedVatTotal() const override { return totals[4]; }
    Currency GetConvertedGrossTotal() const override { return totals[5]; }
    int GetVatRateCount() const override { return static_cast<int>(rates.size()); }
    // The index must lie between 0 and GetVatRateCount() - 1; the count and the rates come from
    // the same vector, so the two overrides agree.
    double GetVatRate(int index) const override { return rates[static_cast<std::size_t>(index)]; }

    // Net, VAT and gross in that order, first in the document currency and then converted. Tests
    // that need a gross amount therefore write index 2 or 5.
    Currency totals[6];
    std::vector<double> rates;
};

using TTestCorrection = TTestCorrectionOf<TTestInvoice>;

class BasicInvoiceTest : public ::testing::Test
{
protected:
    // Runs before the first fixture object of the suite exists, so the data model is already
    // registered when the invoice member is constructed.
    static void SetUpTestSuite() { RegisterDataModel(); }

    TStandInFactory standIns;
    TTestInvoice invoice;
};

TEST_F(BasicInvoiceTest, OwnsItsInvoiceLevelAndPointsThePricingColumnsAtIt)
{
    EXPECT_EQ(invoice.GetTypeId(), 23);
    TBasicInvoiceData* data = invoice.GetBasicInvoiceData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetLinkColumn(), 2702);
    EXPECT_EQ(invoice.GetProperty(0)->GetColumnId(), 2762);
    // The second property has the same column id, 2702, as the link column of the invoice level:
    // it is the column through which the invoice refers to that level.
    EXPECT_EQ(invoice.GetProperty(1)->GetColumnId(), 2702);
    EXPECT_EQ(invoice.GetSubObject(0), invoice.GetBasicDocumentData());
    EXPECT_EQ(invoice.GetSubObject(1), data);
    // Addresses are compared, not values. The pricing accessors must return the invoice level's
    // own properties, so that a write through the accessor changes the stored column and not a
    // copy.
    EXPECT_EQ(invoice.GetPriceListProperty(), &data->Prop<"price_list">());
    EXPECT_EQ(invoice.GetPriceListRelationProperty(), &data->Prop<"price_list_relation">());
    EXPECT_EQ(invoice.GetDiscountTypeProperty(), &data->Prop<"discount_type">());
    EXPECT_EQ(invoice.GetDiscountProperty(), &data->Prop<"discount">());
    EXPECT_EQ(invoice.GetCalculationModeProperty(), &data->Prop<"calculation_mode">());
    EXPECT_EQ(invoice.GetPayments(), data->GetPayments());
    EXPECT_EQ(invoice.GetSettlements(), data->GetSettlements());
    // In the base class the payer is the recipient object itself and the payee is the issuer, so
    // no separate party exists for either.
    EXPECT_EQ(invoice.GetPayer(), invoice.GetRecipient());
    EXPECT_EQ(invoice.GetPayee(), invoice.GetIssuer());

    // The light form keeps type id 23 but has no levels below it, and the pricing pointers stay
    // null because there is no column to point at.
    const TTestInvoice light(true);
    EXPECT_EQ(light.GetTypeId(), 23);
    EXPECT_EQ(light.GetBasicInvoiceData(), nullptr);
    EXPECT_EQ(light.GetBasicDocumentData(), nullptr);
    EXPECT_EQ(light.GetDiscountProperty(), nullptr);
    EXPECT_EQ(light.GetSubObjectCount(), 0);
}

TEST_F(BasicInvoiceTest, BaseAmountsAreZero)
{
    // Nothing but the due date is overridden, so the amounts and rates checked below come from the
    // base class.
    struct TBare : TBasicInvoice
    {
        Velmocommons::TDateTime GetPaymentDueDate() const override { return 0.0; }
    } bare;
    for (const Currency amount : {bare.GetNetTotal(), bare.GetVatTotal(), bare.GetGrossTotal(),
                                  bare.GetConvertedNetTotal(), bare.GetConvertedVatTotal(),
                                  bare.GetConvertedGrossTotal(), bare.GetNetTotalForRate(23.0),
                                  bare.GetVatTotalForRate(23.0), bare.GetGrossTotalForRate(8.0),
                                  bare.GetConvertedNetTotalForRate(0.0), bare.GetConvertedVatTotalForRate(5.0),
                                  bare.GetConvertedGrossTotalForRate(-1.0), bare.GetAmountDue(),
                                  bare.GetLargestTotal()})
        EXPECT_EQ(amount, Currency());
    EXPECT_EQ(bare.GetVatRateCount(), 0);
    EXPECT_EQ(bare.GetVatRate(0), 0.0);
    // With no rates the answer must be false even for 0.0. GetVatRate(0) returns 0.0 here, so a
    // search that ignored the count of 0 would report a match.
    EXPECT_FALSE(bare.UsesVatRate(0.0));
    EXPECT_EQ(bare.GetVatCalculationKind(1), 0);
}

TEST_F(BasicInvoiceTest, LargestTotalTakesConvertedTotalsOnlyWhenRecalculated)
{
    // The comparison is signed, not by size: of -100.00, -23.00 and -123.00 the largest is -23.00.
    // In the fifth case the winner, 900.00, is the converted VAT total, so the VAT amounts take
    // part as well as net and gross.
    const struct
    {
        std::int64_t totals[6];
        bool recalculated;
        std::int64_t largest;
    } cases[] = {
        {{10000, 2300, 12300, 50000, 11500, 61500}, false, 12300},
        {{10000, 2300, 12300, 50000, 11500, 61500}, true, 61500},
        {{-10000, -2300, -12300, -500, -115, -615}, false, -2300},
        {{-10000, -2300, -12300, -500, -115, -615}, true, -115},
        {{10000, 0, 10000, 0, 90000, 0}, true, 90000},
        {{0, 0, 0, 0, 0, 0}, true, 0},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 6; ++i)
            invoice.totals[i] = Money(c.totals[i]);
        invoice.Header<"base_currency">().SetValue(2);
        invoice.Header<"recalc_currency">().SetValue(1);
        // The two currencies differ in each round and stay the same, so this flag alone decides
        // whether the converted totals are looked at.
        invoice.Header<"recalc_between_currencies">().SetValue(c.recalculated);
        EXPECT_EQ(invoice.GetLargestTotal(), Money(c.largest)) << c.largest;
    }
}

TEST_F(BasicInvoiceTest, AmountDueAddsTheSettlementsNotDeleted)
{
    invoice.totals[2] = Money(123000);
    invoice.totals[5] = Money(30750);
    // With a gross total of 1230.00, the settlements of 10.00, -4.00 and 0 give 1236.00. The
    // fourth, 50.00, is marked deleted before the sum is asked for and must not count.
    for (const std::int64_t cents : {1000, -400, 0, 5000}) {
        auto* settlement = new Gxdataspace::TSettlement();
        settlement->Prop<"amount">().SetValue(Money(cents));
        invoice.GetSettlements()->AddItem(settlement);
    }
    invoice.GetSettlements()->GetItem(3)->SetDeleted(true);
    EXPECT_EQ(invoice.GetAmountDue(), Money(123600));
    EXPECT_EQ(invoice.GetSignedAmountDue(), Money(123600));

    // Converted: from złoty by the inverse rate, from a foreign currency by the rate.
    const struct
    {
        std::uint32_t base;
        double rate;
        // The converted gross total is taken as it stands and only the settlements are converted.
        // Base currency 1 divides: 10.00 at rate 4 becomes 2.50. Another currency multiplies by
        // rate over denominator: 10.00 at 25.5 per 100 becomes 2.55. A rate or denominator of zero
        // leaves the settlement amount unchanged, so nothing is divided by zero.
        std::int32_t denominator;
        std::int64_t converted;
    } cases[] = {
        {1, 4.0, 1, 30750 + 250 - 100},
        {2, 4.0, 1, 30750 + 4000 - 1600},
        {2, 25.5, 100, 30750 + 255 - 102},
        {2, 0.0, 1, 30750 + 1000 - 400},
        {1, 4.0, 0, 30750 + 1000 - 400},
    };
    for (const auto& c : cases) {
        invoice.Header<"base_currency">().SetValue(c.base);
        invoice.Header<"exchange_rate">().SetValue(c.rate);
        invoice.Header<"denominator">().SetValue(c.denominator);
        EXPECT_EQ(invoice.GetConvertedAmountDue(), Money(c.converted)) << c.base << " " << c.rate;
        EXPECT_EQ(invoice.GetSignedConvertedAmountDue(), invoice.GetConvertedAmountDue());
    }
}

TEST_F(BasicInvoiceTest, AmountDueOutOfRangeRaises)
{
    // Five units below the largest scaled value, so adding one cent, which is 100 units, does not
    // fit. The sum has to raise an error and not wrap round to a negative amount due.
    invoice.totals[2] = Currency::FromScaled(INT64_MAX - 5);
    auto* settlement = new Gxdataspace::TSettlement();
    settlement->Prop<"amount">().SetValue(Money(1));
    invoice.GetSettlements()->AddItem(settlement);
    EXPECT_ANY_THROW(invoice.GetAmountDue());
}

TEST_F(BasicInvoiceTest, LinkedPaymentDocuments)
{
    EXPECT_EQ(invoice.GetFirstKp(), nullptr);
    EXPECT_EQ(invoice.GetFirstRemittanceForm(), nullptr);
    // The KW is added before the KP on purpose of the later lookups: both go into the payment
    // receipts list, and GetFirstKp has to pass over the KW and find its document by kind 11, not
    // by position.
    auto* kw = dynamic_cast<TBasicDocument*>(invoice.AddKw());
    auto* kp = dynamic_cast<TBasicDocument*>(invoice.AddKp());
    auto* form = dynamic_cast<TBasicDocument*>(invoice.AddRemittanceForm());
    ASSERT_NE(kp, nullptr);
    ASSERT_NE(kw, nullptr);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(kp->Header<"document_type">().GetValue(), 11u);
    EXPECT_EQ(kw->Header<"document_type">().GetValue(), 12u);
    EXPECT_TRUE(kp->IsInserted());
    EXPECT_TRUE(form->IsInserted());
    EXPECT_EQ(invoice.GetPaymentReceipts()->GetItemCount(), 2);
    EXPECT_EQ(invoice.GetFirstKp(), kp);
    EXPECT_EQ(invoice.GetFirstKw(), kw);
    EXPECT_EQ(invoice.GetFirstRemittanceForm(), form);

    // A KP of another invoice changes nothing.
    TTestInvoice other;
    TBasicDocument* foreign = dynamic_cast<TBasicDocument*>(other.AddKp());
    ASSERT_NE(foreign, nullptr);
    // The foreign document is also of kind 11, so a removal that went by kind alone would take
    // this invoice's own KP. The document itself has to be in the list.
    invoice.RemovePaymentDocument(*foreign);
    EXPECT_EQ(invoice.GetPaymentReceipts()->GetItemCount(), 2);

    // A saved KW is marked deleted; a KP never saved is removed; so is the form.
    kw->SetInserted(false);
    invoice.RemovePaymentDocument(*kw);
    EXPECT_TRUE(kw->IsDeleted());
    // The deleted KW remains in the list, where a later save can still find it, but the lookup
    // passes over it.
    EXPECT_EQ(invoice.GetFirstKw(), nullptr);
    invoice.RemovePaymentDocument(*kp);
    // The one item left is the KW marked deleted; the KP was taken out of the list. Its pointer is
    // not used after this removal.
    EXPECT_EQ(invoice.GetPaymentReceipts()->GetItemCount(), 1);
    EXPECT_EQ(invoice.GetFirstKp(), nullptr);
    // A document in the forms' list whose kind is not 13 is not looked for; the form (kind 13) goes.
    auto* stray = new TTestPaymentDocument(51);
    // The stray has the item type id of the list, 51, but not the kind of a remittance form, so
    // its removal leaves both items in place.
    invoice.GetRemittanceForms()->AddItem(stray);
    invoice.RemovePaymentDocument(*stray);
    EXPECT_EQ(invoice.GetRemittanceForms()->GetItemCount(), 2);
    EXPECT_EQ(form->Header<"document_type">().GetValue(), 13u);
    invoice.RemovePaymentDocument(*form);
    EXPECT_EQ(invoice.GetRemittanceForms()->GetItemCount(), 1);
    // The qualified call reaches the general GetItem of the base list, which returns whatever is
    // stored. The list's own GetItem returns null for an item that is not a remittance form, so
    // callers must be ready for null even at a valid index.
    EXPECT_EQ(invoice.GetRemittanceForms()->Datacore::TBasicObjectList::GetItem(0), stray);
    // The forms' list holds remittance forms only: the stray document is none.
    EXPECT_EQ(invoice.GetRemittanceForms()->GetItem(0), nullptr);
    EXPECT_EQ(invoice.GetFirstRemittanceForm(), nullptr);
}

// One combination of the columns that decide the document's VAT rate, with the rate and the
// yes-or-no answer expected for it.
struct TVatRegimeCase
{
    bool exempted;
    bool reverseCharge;
    std::uint32_t territoriality;
    bool isg;
    bool taxatedByCustomer;
    bool oss;
    double rate;
    // Needed beside the rate because -3.0 has two uses: it is the rate under reverse charge, and
    // also what GetDocumentVatRate returns when the document sets no rate. Code that tests the
    // number alone would confuse the two.
    bool hasRate;
};

TEST_F(BasicInvoiceTest, DocumentVatRate)
{
    // The order of precedence is exemption (-1), then reverse charge (-3), then territoriality.
    // Under territoriality 1, isg gives 0 even with the customer and oss flags set, the customer
    // flag gives -2, and otherwise the EU rate applies unless oss is set, which leaves no document
    // rate. Territoriality 2 gives the export rate whatever those three flags say; 0 and 3 give
    // none.
    const TVatRegimeCase cases[] = {
        {false, false, 0, false, false, false, -3.0, false},
        {true, true, 0, false, false, false, -1.0, true},
        {true, false, 1, true, false, false, -1.0, true},
        {false, true, 1, true, false, false, -3.0, true},
        {false, false, 1, true, true, true, 0.0, true},
        {false, false, 1, false, true, false, -2.0, true},
        {false, false, 1, false, false, false, 7.0, true},
        {false, false, 1, false, false, true, -3.0, false},
        {false, false, 2, false, false, true, 5.0, true},
        {false, false, 2, true, true, false, 5.0, true},
        {false, false, 3, false, false, false, -3.0, false},
    };
    for (const TVatRegimeCase& c : cases) {
        invoice.InvoiceData<"exempted">().SetValue(c.exempted);
        invoice.InvoiceData<"reverse_charge">().SetValue(c.reverseCharge);
        invoice.InvoiceData<"territoriality">().SetValue(c.territoriality);
        invoice.InvoiceData<"isg">().SetValue(c.isg);
        invoice.InvoiceData<"taxated_by_customer">().SetValue(c.taxatedByCustomer);
        invoice.InvoiceData<"oss">().SetValue(c.oss);
        // The two rates differ, so a result of 7 or 5 also shows which column was read.
        invoice.InvoiceData<"eu_transaction_rate">().SetValue(7.0);
        invoice.InvoiceData<"export_transaction_rate">().SetValue(5.0);
        SCOPED_TRACE(::testing::Message() << c.exempted << c.reverseCharge << " t" << c.territoriality << " isg "
                                          << c.isg << " customer " << c.taxatedByCustomer << " oss " << c.oss);
        EXPECT_EQ(invoice.GetDocumentVatRate(), c.rate);
        EXPECT_EQ(invoice.HasDocumentVatRate(), c.hasRate);
    }
}

TEST_F(BasicInvoiceTest, RecordsWithOtherVatRate)
{
    AddRow(*invoice.GetRecords(), "a", 1, 0.0);
    TTestRow& other = AddRow(*invoice.GetRecords(), "b", 1, 23.0);
    // Without a document rate every row keeps its own.
    EXPECT_FALSE(invoice.HasRecordsWithOtherVatRate());
    // From here the document has the export rate, 0. Row "a" already has 0, but row "b" has 23 and
    // makes the answer true.
    invoice.InvoiceData<"territoriality">().SetValue(2);
    invoice.InvoiceData<"export_transaction_rate">().SetValue(0.0);
    EXPECT_TRUE(invoice.HasRecordsWithOtherVatRate());
    // A deleted row no longer counts, and the one left agrees with the document rate.
    other.SetDeleted(true);
    EXPECT_FALSE(invoice.HasRecordsWithOtherVatRate());
    // Exemption takes precedence over the export rate and makes the document rate -1. Row "a" has
    // 0, and a zero rate is not the same as exempt, so it now differs.
    invoice.InvoiceData<"exempted">().SetValue(true);
    EXPECT_TRUE(invoice.HasRecordsWithOtherVatRate());
}

TEST_F(BasicInvoiceTest, UsesVatRateAsksTheOverriddenRates)
{
    // The search runs in the base class but reads the rates through the virtual count and getter.
    // Negative codes such as -1 are matched like any other rate.
    invoice.rates = {23.0, 8.0, -1.0};
    EXPECT_TRUE(invoice.UsesVatRate(8.0));
    EXPECT_TRUE(invoice.UsesVatRate(-1.0));
    EXPECT_FALSE(invoice.UsesVatRate(5.0));
}

TEST_F(BasicInvoiceTest, SimplifiedAndExemptedFollowTheKind)
{
    invoice.Header<"document_type">().SetValue(8);
    // For a kind that does not allow it, the setter returns false and leaves the flag alone;
    // callers learn of the refusal only from the result.
    EXPECT_FALSE(invoice.SetSimplified());
    EXPECT_FALSE(invoice.InvoiceData<"simplified">().GetValue());
    invoice.Header<"document_type">().SetValue(1);
    EXPECT_TRUE(invoice.SetSimplified());
    EXPECT_TRUE(invoice.InvoiceData<"simplified">().GetValue());
    EXPECT_TRUE(invoice.ClearSimplified());
    EXPECT_FALSE(invoice.InvoiceData<"simplified">().GetValue());
    for (std::uint32_t kind = 0; kind <= 26; ++kind) {
        invoice.Header<"document_type">().SetValue(kind);
        // Both flags are cleared for each kind, since the one before may have set them and would
        // hide a refusal.
        invoice.InvoiceData<"exempted">().SetValue(false);
        invoice.InvoiceData<"simplified">().SetValue(false);
        EXPECT_EQ(invoice.SetExempted(), DocumentTypeAllowsExemption(kind)) << kind;
        EXPECT_EQ(invoice.InvoiceData<"exempted">().GetValue(), DocumentTypeAllowsExemption(kind)) << kind;
        EXPECT_EQ(invoice.SetSimplified(), DocumentTypeAllowsSimplified(kind)) << kind;
        // Clearing succeeds for each kind in the loop, whether or not the flag could be set, so a
        // flag left over from an earlier kind can be removed.
        EXPECT_TRUE(invoice.ClearExempted());
        EXPECT_FALSE(invoice.InvoiceData<"exempted">().GetValue());
    }
}

TEST_F(BasicInvoiceTest, AdvanceInvoiceLists)
{
    // Scopes 2 and 3 with mode 2 make a manual list, which counts as manual even when empty.
    // Having a list also needs an item not deleted, but accepts mode 1. Mode 3, or scope 0 or 1,
    // gives neither.
    const struct
    {
        std::uint32_t kind;
        std::uint32_t scope;
        std::uint32_t mode;
        bool item;
        bool manual;
        bool has;
    } cases[] = {
        {1, 2, 2, true, true, true},   {1, 3, 2, true, true, true},   {1, 1, 2, true, false, false},
        {1, 0, 2, true, false, false}, {1, 2, 1, true, false, true},  {1, 2, 3, true, false, false},
        {1, 2, 2, false, true, false}, {7, 2, 2, true, false, false}, {6, 3, 1, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " scope " << c.scope << " mode " << c.mode);
        // One flag serves both lists below, which holds only while the two predicates agree for
        // the kind.
        ASSERT_EQ(DocumentTypeAllowsOrderSpecification(c.kind), DocumentTypeAllowsInvoiceChain(c.kind));
        const bool allowed = DocumentTypeAllowsOrderSpecification(c.kind);
        TTestInvoice document;
        document.Header<"document_type">().SetValue(c.kind);
        document.InvoiceData<"scope">().SetValue(c.scope);
        document.InvoiceData<"order_specification_mode">().SetValue(c.mode);
        document.InvoiceData<"invoice_chain_mode">().SetValue(c.mode);
        document.InvoiceData<"render_order_specification">().SetValue(true);
        document.InvoiceData<"render_invoice_chain">().SetValue(true);
        for (Datacore::TBasicObjectList* list :
             {static_cast<Datacore::TBasicObjectList*>(document.GetOrderSpecificationItems()),
              static_cast<Datacore::TBasicObjectList*>(document.GetInvoiceChainItems())}) {
            // Each list gets one item as if loaded from storage and one marked as new, because
            // dropping a list treats them differently.
            auto* saved = new TBasicDataObject(list->GetTypeId());
            list->AddItem(saved);
            auto* fresh = new TBasicDataObject(list->GetTypeId());
            fresh->SetInserted(true);
            list->AddItem(fresh);
            // The case without items still leaves the saved one in the list, marked deleted.
            // HasOrderSpecification must therefore look at the items not deleted and not at the
            // length of the list.
            if (!c.item) {
                saved->SetDeleted(true);
                list->RemoveItem(fresh);
            }
        }
        EXPECT_EQ(document.UsesManualOrderSpecification(), c.manual && allowed);
        EXPECT_EQ(document.UsesManualInvoiceChain(), c.manual && allowed);
        EXPECT_EQ(document.HasOrderSpecification(), c.has && allowed);
        EXPECT_EQ(document.HasInvoiceChain(), c.has && allowed);

        // Called after the checks above, since dropping resets the mode and the render flag that
        // those answers depend on. A list in mode 1 is dropped too, although the document had it:
        // only a manual one is kept.
        document.DropOrderSpecificationUnlessManual();
        document.DropInvoiceChainUnlessManual();
        const bool kept = c.manual && allowed;
        // Mode 3 is also the value of a new header, so a dropped list looks like one that was
        // never used.
        EXPECT_EQ(document.InvoiceData<"order_specification_mode">().GetValue(), kept ? c.mode : 3u);
        EXPECT_EQ(document.InvoiceData<"invoice_chain_mode">().GetValue(), kept ? c.mode : 3u);
        EXPECT_EQ(document.InvoiceData<"render_order_specification">().GetValue(), kept);
        EXPECT_EQ(document.InvoiceData<"render_invoice_chain">().GetValue(), kept);
        // Dropped: the saved item marked deleted, the new one removed.
        EXPECT_EQ(document.GetOrderSpecificationItems()->CountNotDeleted(), kept && c.item ? 2 : 0);
        // Kept with items, the list holds 2. Otherwise it holds 1, the saved item marked deleted,
        // which the count of items not deleted reports as 0.
        EXPECT_EQ(document.GetInvoiceChainItems()->GetItemCount(), kept && c.item ? 2 : 1);
        EXPECT_FALSE(document.HasOrderSpecification() && !kept);
    }
}

TEST(InvoiceTypeCodes, VatCalculationKind)
{
    // Kinds 1, 2 and 9 give 1 or 3: scope 2 gives 3 in the cases here, while scope 3 does so for
    // variant 2 but not for variant 1. Kind 5 gives 2 whatever the scope, and kinds 0, 6 and 7
    // give 0.
    const struct
    {
        std::uint32_t kind;
        std::uint32_t scope;
        int variant;
        int result;
    } cases[] = {
        {1, 2, 1, 3}, {1, 3, 2, 3}, {1, 3, 1, 1}, {1, 1, 2, 1}, {2, 2, 0, 3}, {9, 0, 2, 1},
        {9, 3, 2, 3}, {5, 2, 1, 2}, {5, 0, 0, 2}, {6, 2, 1, 0}, {7, 2, 2, 0}, {0, 2, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VatCalculationKind(c.kind, c.scope, c.variant), c.result)
            << c.kind << " " << c.scope << " " << c.variant;
}

TEST(InvoiceTypeCodes, KsefInvoiceTypeText)
{
    // Indexed by the type number. Types 1 to 7 have a text; 0, 8 and the -1 tested below give an
    // empty string, so an unknown type does not read outside a table.
    const char* const names[] = {"", "VAT", "KOR", "ZAL", "ROZ", "KOR_ZAL", "KOR_ROZ", "UPR", ""};
    for (int type = 0; type <= 8; ++type) {
        // The second argument must be 3 for a text to come back; with 2 each type gives an empty
        // string.
        EXPECT_EQ(KsefInvoiceTypeText(type, 3), names[type]) << type;
        EXPECT_EQ(KsefInvoiceTypeText(type, 2), "") << type;
    }
    EXPECT_EQ(KsefInvoiceTypeText(-1, 3), "");
}

TEST_F(BasicInvoiceTest, KsefInvoiceType)
{
    // For the kinds 1, 2, 6 and 9 shown, scope 2 gives 3, scope 3 gives 4 and other scopes give 1,
    // but the simplified flag wins: kind 1 with scope 2 becomes 7. Kind 5 gives 5 or 6 for the
    // same scopes and 2 otherwise, and there the simplified flag does not change the answer.
    const struct
    {
        std::uint32_t kind;
        std::uint32_t scope;
        bool simplified;
        int type;
    } cases[] = {
        {1, 0, false, 1}, {1, 1, false, 1}, {1, 2, false, 3}, {1, 3, false, 4}, {1, 2, true, 7},
        {2, 3, false, 4}, {6, 2, false, 3}, {9, 0, true, 7},  {5, 2, false, 5}, {5, 3, false, 6},
        {5, 1, true, 2},  {7, 0, false, 0}, {8, 2, false, 0}, {0, 0, false, 0},
    };
    for (const auto& c : cases) {
        invoice.Header<"document_type">().SetValue(c.kind);
        invoice.InvoiceData<"scope">().SetValue(c.scope);
        invoice.InvoiceData<"simplified">().SetValue(c.simplified);
        EXPECT_EQ(invoice.GetKsefInvoiceType(3), c.type) << c.kind << " " << c.scope << " " << c.simplified;
        EXPECT_EQ(invoice.GetKsefInvoiceType(2), 0);
        // The member passes on the header's kind and the invoice level's scope, so it has to agree
        // with the free function for the same three values.
        EXPECT_EQ(invoice.GetVatCalculationKind(1), VatCalculationKind(c.kind, c.scope, 1));
    }
}

TEST_F(BasicInvoiceTest, AnnotationsText)
{
    const struct
    {
        bool reverseCharge;
        bool split;
        bool simplified;
        bool exempted;
        std::uint32_t kind;
        // Bit 0x2000 also stands for MPP. When it is set, the text comes from the procedures part
        // and the split payment flag does not add a second one. That moves it to the end: 0x2001
        // with the flag gives "UPR | SW | MPP", while the flag alone puts MPP right after OO.
        std::uint32_t procedures;
        const char* text;
    } cases[] = {
        {false, false, false, false, 1, 0, ""},
        {true, false, false, false, 1, 0, "OO"},
        {false, true, false, false, 1, 0, "MPP"},
        {false, true, false, false, 1, 0x2000, "MPP"},
        {true, true, true, true, 9, 0, "OO | MPP | UPR | ZW | MARŻA"},
        {false, false, false, true, 1, 0x0001, "ZW | SW"},
        {false, true, true, false, 1, 0x2001, "UPR | SW | MPP"},
    };
    for (const auto& c : cases) {
        invoice.InvoiceData<"reverse_charge">().SetValue(c.reverseCharge);
        invoice.InvoiceData<"split_payment">().SetValue(c.split);
        invoice.InvoiceData<"simplified">().SetValue(c.simplified);
        invoice.InvoiceData<"exempted">().SetValue(c.exempted);
        invoice.InvoiceData<"procedures">().SetValue(c.procedures);
        invoice.Header<"document_type">().SetValue(c.kind);
        EXPECT_EQ(invoice.GetAnnotationsText(), c.text);
    }
}

TEST_F(BasicInvoiceTest, ProceduresAndProductGroupsFromTheRows)
{
    TTestRow& a = AddRow(*invoice.GetRecords(), "a", 1);
    TTestRow& b = AddRow(*invoice.GetRecords(), "b", 1);
    TTestRow& gone = AddRow(*invoice.GetRecords(), "c", 1);
    // The rows' bits are joined with OR: 0x0001 and 0x0100 give 0x0101, and the product groups
    // 0x0002 and 0x0400 give 0x0402. The third row's bits are chosen apart from these, so they
    // would show up if a deleted row were counted.
    a.options->procedure.SetValue(0x0001);
    a.product->Prop<"groups">().SetValue(0x0002);
    b.options->procedure.SetValue(0x0100);
    b.product->Prop<"groups">().SetValue(0x0400);
    gone.options->procedure.SetValue(0x0800);
    gone.product->Prop<"groups">().SetValue(0x0001);
    gone.SetDeleted(true);

    const struct
    {
        std::uint32_t kind;
        // The tp column adds bit 0x0004 to the procedures, turning 0x0101 into 0x0105, and does
        // not touch the product groups.
        bool tp;
        bool legacy;
        std::uint32_t procedures;
        std::uint32_t groups;
    } cases[] = {
        {1, false, false, 0x0101, 0x0402},
        {1, true, false, 0x0105, 0x0402},
        {1, true, true, 0xFFFF, 0xFFFF},
        {7, true, false, 0xFFFF, 0xFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " tp " << c.tp << " legacy " << c.legacy);
        const bool vat = c.kind == Protocol::Code(Protocol::TDocumentKind::Vat);
        ASSERT_EQ(DocumentTypeHasProceduresAndProductGroups(c.kind), vat);
        ASSERT_TRUE(!vat || DocumentTypeItemsHaveProductGroups(c.kind));
        invoice.Header<"document_type">().SetValue(c.kind);
        invoice.InvoiceData<"tp">().SetValue(c.tp);
        invoice.InvoiceData<"legacy_procedures">().SetValue(c.legacy);
        invoice.InvoiceData<"legacy_product_groups">().SetValue(c.legacy);
        // All bits are set beforehand to tell the outcomes apart. An update replaces the old value
        // and does not merge into it, whereas legacy values and kind 7 must leave 0xFFFF as it
        // was.
        invoice.InvoiceData<"procedures">().SetValue(0xFFFF);
        invoice.InvoiceData<"product_groups">().SetValue(0xFFFF);
        invoice.UpdateProceduresAndProductGroups();
        EXPECT_EQ(invoice.InvoiceData<"procedures">().GetValue(), c.procedures);
        EXPECT_EQ(invoice.InvoiceData<"product_groups">().GetValue(), c.groups);
    }

    invoice.InvoiceData<"legacy_procedures">().SetValue(true);
    invoice.InvoiceData<"legacy_product_groups">().SetValue(true);
    // The last case left kind 7 on the invoice, for which no update takes place; clearing legacy
    // values works there all the same and resets the flags together with the values.
    invoice.ClearLegacyProceduresAndProductGroups();
    EXPECT_FALSE(invoice.InvoiceData<"legacy_procedures">().GetValue());
    EXPECT_FALSE(invoice.InvoiceData<"legacy_product_groups">().GetValue());
    EXPECT_EQ(invoice.InvoiceData<"procedures">().GetValue(), 0u);
    EXPECT_EQ(invoice.InvoiceData<"product_groups">().GetValue(), 0u);
    // Without legacy values nothing is cleared.
    invoice.InvoiceData<"procedures">().SetValue(4);
    // The first call has switched the legacy flags off, so this one finds nothing to clear and the
    // 4 stays.
    invoice.ClearLegacyProceduresAndProductGroups();
    EXPECT_EQ(invoice.InvoiceData<"procedures">().GetValue(), 4u);
}

// Every KSeF column of the invoice level set to a non-empty value.
void FillKsefColumns(TBasicInvoice& invoice, std::uint32_t status)
{
    // Needs a full invoice: a light one has no invoice level and the pointer would be null.
    TBasicInvoiceData& data = *invoice.GetBasicInvoiceData();
    for (int i = 0; i < data.GetPropertyCount(); ++i) {
        Datacore::TObjectProperty& property = *data.GetProperty(i);
        if (property.GetColumnId() < 1891 || property.GetColumnId() > 1913)
            continue;
        // The text has to suit the property's type, or it could not be read: "1" for type 1, a
        // date for types 7 and 8, and "7" for the rest, which works as a number and as a string.
        switch (property.GetType()) {
        case 1:
            property.SetAsString("1");
            break;
        case 7:
        case 8:
            property.SetAsString("2026-02-03");
            break;
        default:
            property.SetAsString("7");
        }
    }
    // These two writes come after the loop, which would overwrite them. The QR flag is set to
    // false because true is its value on a new invoice, and a change back to the default would
    // otherwise go unseen.
    data.Prop<"ksef_status">().SetValue(status);
    data.Prop<"ksef_render_qrs">().SetValue(false);
}

// Takes a snapshot of the same column range as "id=value" strings in property order. Comparing two
// snapshots catches a column changed by mistake as well as one left unchanged, and the id shows
// which it was.
std::vector<std::string> KsefValues(const TBasicInvoice& invoice)
{
    std::vector<std::string> values;
    const TBasicInvoiceData& data = *invoice.GetBasicInvoiceData();
    for (int i = 0; i < data.GetPropertyCount(); ++i)
        if (data.GetProperty(i)->GetColumnId() >= 1891 && data.GetProperty(i)->GetColumnId() <= 1913)
            values.push_back(std::to_string(data.GetProperty(i)->GetColumnId()) + "=" +
                             data.GetProperty(i)->AsString());
    return values;
}

TEST_F(BasicInvoiceTest, ResetKsefStateOnlyForOfflineInvoices)
{
    // Each status here differs from 2, the offline one, and the whole snapshot must stay the same.
    for (const std::uint32_t status : {0u, 1u, 3u, 4u, 5u}) {
        TTestInvoice accepted;
        FillKsefColumns(accepted, status);
        const std::vector<std::string> before = KsefValues(accepted);
        accepted.ResetKsefState();
        EXPECT_EQ(KsefValues(accepted), before) << status;
    }
    FillKsefColumns(invoice, 2);
    invoice.ResetKsefState();
    TTestInvoice expected;
    // The expected state starts from the same filled columns but with status 0, because the reset
    // also takes the status from 2 to 0.
    FillKsefColumns(expected, 0);
    TBasicInvoiceData& e = *expected.GetBasicInvoiceData();
    expected.SetKsefMode(Protocol::TKsefMode::None);
    e.Prop<"ksef_context_type">().SetValue(0);
    e.Prop<"ksef_offline">().SetValue(false);
    // These ten columns are emptied by the reset. Any filled column not named here or just above
    // must keep its value, so a new KSeF column has to be placed on one side or the other.
    for (const unsigned column : {1901u, 1902u, 1904u, 1905u, 1897u, 1909u, 1911u, 1908u, 1910u, 1913u})
        e.FindProperty(column)->Clear();
    EXPECT_EQ(KsefValues(invoice), KsefValues(expected));
    EXPECT_EQ(invoice.InvoiceData<"ksef_no">().GetValue(), "7");
    EXPECT_EQ(invoice.InvoiceData<"ksef_upo">().GetValue(), "7");
}

TEST_F(BasicInvoiceTest, ClearKsefDataKeepsNumberAndFooter)
{
    FillKsefColumns(invoice, 4);
    // Unlike ResetKsefState, this does not ask for the offline status: the invoice has status 4
    // and is cleared anyway.
    invoice.ClearKsefData();
    const TTestInvoice fresh;
    std::vector<std::string> expected = KsefValues(fresh);
    // Indexes 0 and 1 are the columns 1891 and 1892, which come first in property order. They keep
    // the filled value 7 while the others return to those of a new invoice.
    expected[0] = "1891=7";
    expected[1] = "1892=7";
    EXPECT_EQ(KsefValues(invoice), expected);
}

TEST_F(BasicInvoiceTest, KsefLinksComeFromTheInvoiceColumns)
{
    TBasicInvoiceData& data = *invoice.GetBasicInvoiceData();
    invoice.SetKsefMode(Protocol::TKsefMode::Production);
    invoice.SetKsefStatus(Protocol::TKsefStatus::Accepted);
    // Spaces and dashes are taken out but the country prefix stays, giving PL1234567890 in the
    // links.
    data.Prop<"ksef_seller_nip">().SetValue("PL 123-456-78-90");
    data.Prop<"ksef_date_of_issue">().SetAsString("2026-02-01");
    // The hash is trimmed and rewritten for use in an address: plus becomes a dash, slash an
    // underscore, and the trailing equals signs are dropped, so ab+c/d== ends as ab-c_d.
    data.Prop<"ksef_invoice_hash">().SetValue(" ab+c/d== ");
    data.Prop<"ksef_offline_original_hash">().SetValue("x+y/z=");
    data.Prop<"ksef_offline_link2_sign">().SetValue("s/g+n==");
    data.Prop<"ksef_cert2_serial_no">().SetValue(" 01F ");
    data.Prop<"ksef_context_type">().SetValue(1);
    data.Prop<"ksef_context_id">().SetValue("1234567890");
    // The header's own issue date plays no part.
    invoice.Header<"date_of_issue">().SetAsString("2020-01-01");

    // An accepted invoice has this link only, built from ksef_invoice_hash and the KSeF issue date
    // written day first. The offline and certificate links are empty strings, which callers must
    // expect.
    EXPECT_EQ(invoice.GetKsefInvoiceQrLink(), "https://qr.ksef.mf.gov.pl/invoice/PL1234567890/01-02-2026/ab-c_d");
    EXPECT_EQ(invoice.GetKsefOfflineQrLink(), "");
    EXPECT_EQ(invoice.GetKsefCertificateQrLink(), "");

    // Offline status turns this round: the invoice link is empty and the other two are filled,
    // using the original offline hash. The demo mode changes the host.
    invoice.SetKsefStatus(Protocol::TKsefStatus::Offline);
    invoice.SetKsefMode(Protocol::TKsefMode::Demo);
    EXPECT_EQ(invoice.GetKsefInvoiceQrLink(), "");
    EXPECT_EQ(invoice.GetKsefOfflineQrLink(), "https://qr-demo.ksef.mf.gov.pl/invoice/PL1234567890/01-02-2026/x-y_z");
    // The path runs from the context type, where 1 is written as Nip, through the context id,
    // seller number and trimmed certificate serial to the hash and the signature, both rewritten
    // in the same way.
    EXPECT_EQ(invoice.GetKsefCertificateQrLink(),
              "https://qr-demo.ksef.mf.gov.pl/certificate/Nip/1234567890/PL1234567890/01F/x-y_z/s_g-n");

    // The endpoints are static and shared by all invoices, with demo first and production second.
    // They are set back with an empty value below; a failed EXPECT does not end the test, so that
    // line is still reached.
    TBasicInvoice::SetKsefQrEndpoints({"https://demo.example", "https://prod.example"});
    EXPECT_EQ(invoice.GetKsefOfflineQrLink(), "https://demo.example/invoice/PL1234567890/01-02-2026/x-y_z");
    TBasicInvoice::SetKsefQrEndpoints({});

    // Test mode has no link, even though the status is still offline and the columns are filled.
    invoice.SetKsefMode(Protocol::TKsefMode::Test);
    EXPECT_EQ(invoice.GetKsefOfflineQrLink(), "");
    EXPECT_EQ(invoice.GetKsefCertificateQrLink(), "");
}

TEST_F(BasicInvoiceTest, MakeDuplicateCopiesAndMarksIt)
{
    const TestSupport::TFixedToday fixedToday(2024, 2, 29);
    invoice.Header<"serial_no">().SetValue("FV 1/2026");
    // An old date on the source shows that the duplicate gets the current day and does not inherit
    // this one.
    invoice.Header<"duplicate_date">().SetAsString("2001-01-01");
    invoice.InvoiceData<"store_payment_information">().SetValue(true);
    invoice.InvoiceData<"territoriality">().SetValue(2);
    invoice.GetIssuer()->Prop<"name">().SetValue("Seller");
    invoice.SetId(40);

    TTestInvoice duplicate;
    duplicate.SetId(41);
    // One payment counts as saved and the other as new, to see how the duplicate gets rid of
    // payments it had before.
    auto* saved = new TBasicDataObject(59);
    duplicate.GetPayments()->AddItem(saved);
    auto* fresh = new TBasicDataObject(59);
    fresh->SetInserted(true);
    duplicate.GetPayments()->AddItem(fresh);

    // Another class is refused.
    TTestPaymentDocument other(52);
    other.Header<"serial_no">().SetValue("KP 1");
    struct TOtherInvoice : TTestInvoice
    {
        // The class derives from TTestInvoice but reports type id 33 in place of 23. The copy is
        // refused without an error, and the duplicate keeps both its payments and its empty
        // number.
        TOtherInvoice() { m_typeId = 33; }
    } otherInvoice;
    otherInvoice.Header<"serial_no">().SetValue("X");
    duplicate.MakeDuplicate(otherInvoice);
    EXPECT_EQ(duplicate.Header<"serial_no">().GetValue(), "");
    EXPECT_EQ(duplicate.GetPayments()->GetItemCount(), 2);

    // The duplicate takes over the source's columns and parties but keeps its own id, 41, since it
    // is a separate document.
    duplicate.MakeDuplicate(invoice);
    EXPECT_EQ(duplicate.GetId(), 41u);
    EXPECT_EQ(duplicate.Header<"serial_no">().GetValue(), "FV 1/2026");
    EXPECT_EQ(duplicate.GetIssuer()->Prop<"name">().GetValue(), "Seller");
    EXPECT_EQ(duplicate.InvoiceData<"territoriality">().GetValue(), 2u);
    EXPECT_TRUE(duplicate.Header<"duplicate">().GetValue());
    EXPECT_EQ(duplicate.Header<"duplicate_date">().GetValue(), std::floor(Velmocommons::Now()));
    // The source has this flag set, so the copy has to switch it off afterwards. The duplicate's
    // own payments go too: the new one is removed and the saved one marked deleted, which leaves a
    // count of 1.
    EXPECT_FALSE(duplicate.InvoiceData<"store_payment_information">().GetValue());
    EXPECT_EQ(duplicate.GetPayments()->GetItemCount(), 1);
    EXPECT_TRUE(saved->IsDeleted());
    EXPECT_FALSE(invoice.Header<"duplicate">().GetValue());
    // The duplicate is not the same document as the one it duplicates.
    EXPECT_FALSE(duplicate.IsDuplicateOf(invoice));
}

// Runs each correction test twice, with the parameter saying whether the seller issues the
// correction.
class InvoiceCorrectionTest : public BasicInvoiceTest, public ::testing::WithParamInterface<bool>
{
protected:
    // The hook is global and its lambda refers to a local vector of the test. It has to be removed
    // here, which also happens after a failed ASSERT, or a later call would reach a vector that is
    // gone.
    void TearDown() override { SetDerivedDocumentHook({}); }
};

TEST_P(InvoiceCorrectionTest, PrepareCorrectionCopiesTheCorrectedInvoiceAndTellsTheHook)
{
    const bool issuedBySeller = GetParam();
    invoice.Header<"serial_no">().SetValue("FV 9/2026");
    invoice.Header<"date_of_issue">().SetAsString("2026-03-04");
    invoice.InvoiceData<"exempted">().SetValue(true);
    invoice.InvoiceData<"legacy_exempted_dates">().SetValue(true);
    invoice.InvoiceData<"order_id">().SetValue(77);
    invoice.InvoiceData<"scope">().SetValue(2);
    invoice.GetIssuer()->Prop<"name">().SetValue("Seller");
    invoice.GetRecipient()->Prop<"name">().SetValue("Buyer");
    invoice.GetRecipient()->GetThirdParties()->AddNew();

    TTestCorrection correction;
    // These columns start with values the invoice does not have. The two flags must end false, as
    // on the invoice, and the scope must end as 0, which is neither this 3 nor the invoice's 2.
    correction.InvoiceData<"reverse_charge">().SetValue(true);
    correction.InvoiceData<"split_payment">().SetValue(true);
    correction.InvoiceData<"scope">().SetValue(3);
    std::vector<std::pair<const TBasicDocument*, TBasicDocument*>> told;
    // Installed before the call, since the hook is told during PrepareCorrection. It records
    // addresses, so the test can check that the very objects were passed and in which order.
    SetDerivedDocumentHook([&](const TBasicDocument& s, TBasicDocument& d) { told.emplace_back(&s, &d); });

    invoice.PrepareCorrection(correction, issuedBySeller);
    EXPECT_EQ(correction.serialNo, "FV 9/2026");
    EXPECT_EQ(correction.dateOfIssue, invoice.Header<"date_of_issue">().GetValue());
    EXPECT_FALSE(correction.InvoiceData<"reverse_charge">().GetValue());
    EXPECT_FALSE(correction.InvoiceData<"split_payment">().GetValue());
    EXPECT_TRUE(correction.InvoiceData<"exempted">().GetValue());
    EXPECT_TRUE(correction.InvoiceData<"legacy_exempted_dates">().GetValue());
    EXPECT_EQ(correction.InvoiceData<"scope">().GetValue(), 0u);
    EXPECT_EQ(correction.InvoiceData<"order_id">().GetValue(), 77u);
    // When the seller issues the correction it goes to the buyer. Otherwise the direction is
    // reversed, and the seller becomes the recipient.
    EXPECT_EQ(correction.GetRecipient()->Prop<"name">().GetValue(), issuedBySeller ? "Buyer" : "Seller");
    const TThirdPartiesList& parties = *correction.GetRecipient()->GetThirdParties();
    // The buyer's third parties come along only when the buyer is the recipient. The ASSERT guards
    // the access to item 0, and the copied entry arrives with its use flag off.
    ASSERT_EQ(parties.CountNotDeleted(), issuedBySeller ? 1 : 0);
    if (issuedBySeller) {
        EXPECT_FALSE(parties.GetVisibleItem(0)->Prop<"use">().GetValue());
    }
    // The invoice itself keeps its values.
    EXPECT_EQ(invoice.InvoiceData<"scope">().GetValue(), 2u);
    // The hook must be told exactly once, and this check has to stop the test before told[0] is
    // read from an empty vector.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, &invoice);
    EXPECT_EQ(told[0].second, &correction);

    // A plain invoice as the correction gets the invoice steps only; no correction fill here.
    TTestInvoice plain;
    invoice.CopyToCorrection(plain, issuedBySeller);
    EXPECT_EQ(plain.InvoiceData<"order_id">().GetValue(), 77u);
    // Called directly on an ordinary invoice, this writes nothing to the correction, so its ksefNo
    // still has the "unset" it started with.
    invoice.FillCorrectionDocument(correction, true);
    EXPECT_EQ(correction.ksefNo, "unset");
}

INSTANTIATE_TEST_SUITE_P(IssuedBySeller, InvoiceCorrectionTest, ::testing::Bool());

TEST_F(BasicInvoiceTest, CycleInvoiceIsOwnedByAnInvoiceCycle)
{
    // Without an owner the answer is false, so the owner pointer has to be tested before its type
    // is read.
    EXPECT_FALSE(invoice.IsCycleInvoice());
    // Type id 69 marks the invoice cycle; an owner with the neighbouring id 70 shows that having
    // some owner is not enough.
    TBasicDataObject cycle(69);
    TBasicDataObject other(70);
    struct TOwned : TTestInvoice
    {
        explicit TOwned(TBasicDataObject* owner) { m_owner = owner; }
    };
    EXPECT_TRUE(TOwned(&cycle).IsCycleInvoice());
    EXPECT_FALSE(TOwned(&other).IsCycleInvoice());
}

} // namespace
