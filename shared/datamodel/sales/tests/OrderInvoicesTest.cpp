/*
 * Fills invoices from an order and its earlier invoices, and compares rows, totals, header values
 * and text lines with figures worked out by hand. The fixture holds an order, a list of earlier
 * documents that names the order as its owner, and an empty invoice. A test shapes the order, adds
 * earlier documents to the list, sets params and calls FillFromInvoices or one of the Describe
 * functions. The order is reached through the list's owner, so params is given the list alone. The
 * translation texts have to be loaded first, because deduction names and described lines are built
 * from them.
 */
#include "shared/datamodel/sales/OrderInvoices.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/invoices/InvoicedOrder.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "testsupport/datamodel/GroszeReference.h"
#include "testsupport/datamodel/VatRowsFixture.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

// An order as invoices see it: a document with VAT item rows, tax columns and payment terms.
class TTestOrder : public TRegularInvoice, public TInvoicedOrder
{
public:
    // Tests set the tax member directly, so a tax value found in a filled invoice must have come
    // through this interface and not from the order's own invoice columns.
    TOrderTaxColumns GetOrderTaxColumns() const override { return tax; }
    const TPaymentTerms* GetOrderPaymentTerms() const override { return GetPaymentTerms(); }

    TOrderTaxColumns tax;
};

// A language file with a UTF-8 byte order mark and CRLF line ends. The expected strings in the
// tests repeat these patterns with the values put in, so a changed pattern or a different number
// of %s needs the same change there. The Spl pattern gives a single amount, the plain one net +
// VAT = gross.
constexpr const char* InvoiceTexts = "\xEF\xBB\xBF[HEAD]\r\nSymbol=PL\r\nName=Polski\r\n\r\n"
                                     "[INVOICE]\r\n"
                                     "PreviouslyIssued=Zaliczki:\r\n"
                                     "PreviouslyIssuedItem=%s z %s: %s + %s = %s\r\n"
                                     "PreviouslyIssuedItemSpl=%s z %s: %s\r\n"
                                     "PartialSettlementItem=Rozliczenie zaliczki %s z %s\r\n"
                                     "EstimatedTotalAmount=Szacunkowo:\r\n"
                                     "EstimatedSingleValue=%s\r\n"
                                     "EstimatedAmountValues=%s + %s = %s\r\n";

class OrderInvoicesTest : public ::testing::Test
{
protected:
    // Runs once per suite, including the derived discount suite. The translation is initialised
    // before the language file is loaded, and the file has to be on disk by then.
    static void SetUpTestSuite()
    {
        RegisterDataModel();
        Velmocommons::InitGUITransl();
        const std::filesystem::path path = TestSupport::FreshTestFolder("orderinvoices") / "pl.lng";
        TestSupport::WriteFile(path, InvoiceTexts);
        ASSERT_TRUE(Velmocommons::GTL_LoadShell(path.string()));
    }

    OrderInvoicesTest()
    {
        // The id and number are checked later: 77 as the invoice's order_id, and the number as the
        // row name when no item name is given.
        order.SetId(77);
        order.Header<"serial_no">().SetValue("ZAM 7/2026");
        order.Header<"date_of_issue">().SetValue(46000.0);
        // Also the cut-off for listing earlier invoices: one dated 46020 is listed, one dated
        // 46031 is not.
        document.Header<"date_of_issue">().SetValue(46030.0);
        params.group = group.get();
        params.kind = 1;
    }

    void SetOrderMode(unsigned mode) { order.InvoiceData<"calculation_mode">().SetValue(mode); }
    void SetOrderDiscount(unsigned type, double discount)
    {
        // The discount is a fraction, 0.10 for 10 %. The type decides how it acts: with type 2 the
        // order's rows are reduced by it, while type 3 leaves the value in the header without
        // lowering the total.
        order.InvoiceData<"discount_type">().SetValue(type);
        order.InvoiceData<"discount">().SetValue(discount);
    }
    // An earlier invoice of the order with one row a (net price, rate) pair, in the order's mode 1.
    TRegularInvoice& AddIssued(std::uint32_t kind, std::uint32_t scope, double dateOfIssue,
                               const std::vector<std::pair<std::int64_t, double>>& rows, const std::string& number)
    {
        // Handed to the group below, which holds it from then on; the returned reference is for
        // reading the invoice after the fill.
        auto* invoice = new TRegularInvoice;
        invoice->Header<"document_type">().SetValue(kind);
        invoice->InvoiceData<"scope">().SetValue(scope);
        // Set before the rows are added. Mode 1 makes the first number of each pair a net price,
        // whatever mode the order itself is given.
        invoice->InvoiceData<"calculation_mode">().SetValue(1u);
        invoice->Header<"date_of_issue">().SetValue(dateOfIssue);
        invoice->Header<"serial_no">().SetValue(number);
        invoice->InvoiceData<"ksef_no">().SetValue("KSEF-" + number);
        for (const auto& [net, rate] : rows)
            AddRow(*invoice->GetRecords(), {net, rate});
        EXPECT_TRUE(group->AddItem(invoice));
        return *invoice;
    }

    // An earlier document of a kind a VAT invoice cannot be (a correcting note, a receipt): a sale
    // document without rows.
    void AddOtherKind(std::uint32_t kind, std::uint32_t scope, double dateOfIssue, const std::string& number)
    {
        // Having no rows, it has zero totals, which is why the one such document that gets listed
        // shows an amount of 0.
        auto* other = new TSaleDocument;
        other->Header<"document_type">().SetValue(kind);
        other->InvoiceData<"scope">().SetValue(scope);
        other->Header<"date_of_issue">().SetValue(dateOfIssue);
        other->Header<"serial_no">().SetValue(number);
        EXPECT_TRUE(group->AddItem(other));
    }

    // Dereferenced at once, so i must name an existing row. Tests that walk over several rows
    // first assert RowCount.
    TRegInvoiceRecordBase& Row(int i) const { return *document.GetRecords()->GetActiveRecord(i); }
    int RowCount() const { return document.GetRecords()->CountNotDeleted(); }
    // Reads the price the row is calculated from, since the other one is derived. With calc_by
    // net, a row at 100.00 and 23 % gives 100.00; with calc_by gross it gives 123.00.
    static Currency Price(const TRegInvoiceRecordBase& row)
    {
        const TProduct& product = *row.GetProduct();
        return product.Prop<"calc_by">().GetValue() == CalcByNet ? product.Prop<"net_price">().GetValue()
                                                                 : product.Prop<"gross_price">().GetValue();
    }
    // Goes through the formatter rather than literal text, so the expected lines do not depend on
    // separators or the currency sign.
    static std::string Amount(std::int64_t grosze) { return FormatCurrencyAmount(Grosze(grosze), 0, true, 2); }

    // Has to stay ahead of group, whose initialiser takes its address. Members are destroyed in
    // reverse order, so the list goes before the order it names as owner.
    TTestOrder order;
    // Owned here; it only names the order as its owner.
    std::unique_ptr<Datacore::TBasicObjectList> group =
        std::make_unique<Datacore::TBasicObjectList>(Datacore::TBasicObjectList::MixedTypeId, &order);
    // The invoice being filled. It is never added to the group, so it does not count among the
    // earlier documents.
    TRegularInvoice document;
    GroupedInvoiceParams params;
};

// No discount is applied twice: the order's rows are already after its 10 % discount; rows priced
// from its totals carry none, rows copied from it keep theirs.
struct TOrderDiscountCase
{
    const char* name;
    // 1 invoices the order in full, 2 takes an advance, 3 invoices what is left after the
    // advances.
    std::int32_t scope;
    std::int32_t rowsMode;
    std::int32_t finalRowsMode;
    // In grosze, after the discount and, for a final invoice, after the advance is taken off.
    std::int64_t expectedNet;
    unsigned expectedDiscountType;
};

class OrderInvoicesDiscountTest : public OrderInvoicesTest, public ::testing::WithParamInterface<TOrderDiscountCase>
{
};

TEST_P(OrderInvoicesDiscountTest, NothingIsDiscountedTwice)
{
    const TOrderDiscountCase& c = GetParam();
    SCOPED_TRACE(c.name);
    SetOrderMode(1);
    SetOrderDiscount(2, 0.10);
    AddRow(*order.GetRecords(), {60000, 23, 1, CalcByNet, 0, "Stół"});
    AddRow(*order.GetRecords(), {40000, 23, 1, CalcByNet, 0, "Krzesło"});
    // Guards the premise of all the cases: 600.00 + 400.00 less 10 % is 900.00. If the order did
    // not apply its discount, the expected nets would prove nothing.
    ASSERT_EQ(order.GetNetTotal(), Grosze(90000));
    // Lowers the final invoices only: 900.00 - 100.00 = 800.00. The full invoice must stay at
    // 900.00 and the new advance at 100.00 although this one is in the group.
    AddIssued(1, 2, 46010.0, {{10000, 23}}, "ZAL 1");
    params.scope = c.scope;
    params.rowsMode = c.rowsMode;
    params.finalRowsMode = c.finalRowsMode;
    // Matters to the advance case alone; the full and final cases set it too, and their totals
    // must not follow it.
    params.amount = Grosze(10000);
    ASSERT_TRUE(FillFromInvoices(document, params));
    EXPECT_EQ(document.GetNetTotal(), Grosze(c.expectedNet));
    EXPECT_EQ(document.InvoiceData<"discount_type">().GetValue(), c.expectedDiscountType);
    // The discount value survives in every case, so the type alone keeps it from being applied
    // again. With type 3 a row of 900.00 stays 900.00; with type 2 it would drop to 810.00.
    EXPECT_EQ(document.InvoiceData<"discount">().GetValue(), 0.10);
}

// Without a name generator the cases are numbered, so their names, which contain spaces, appear
// only in the failure trace.
INSTANTIATE_TEST_SUITE_P(
    Scopes, OrderInvoicesDiscountTest,
    ::testing::Values(TOrderDiscountCase{"full invoice by rate: 900.00, not 810.00", 1, 1, 0, 90000, 3},
                      TOrderDiscountCase{"full invoice of the order's rows, discounted once", 1, 2, 0, 90000, 2},
                      TOrderDiscountCase{"advance of 100.00 stays 100.00", 2, 1, 0, 10000, 3},
                      TOrderDiscountCase{"final by rate: 900.00 less the advance", 3, 1, 2, 80000, 3},
                      TOrderDiscountCase{"final with the order's rows and a deduction", 3, 2, 1, 80000, 3},
                      TOrderDiscountCase{"final with rows by rate and a deduction", 3, 1, 1, 80000, 3}));

// The amount is shared in proportion to the order's net per rate, and the parts must add up to it
// exactly after rounding.
TEST_F(OrderInvoicesTest, AdvanceSplitsTheAmountOverTheRates)
{
    SetOrderMode(1);
    AddRow(*order.GetRecords(), {10000, 23, 1, CalcByNet, 0, "A", "szt.", 2});
    AddRow(*order.GetRecords(), {5000, 8, 1, CalcByNet, 0, "B"});
    // Gives the first item a symbol, so that the empty one expected in the specification shows it
    // was cleared and not just never set.
    order.GetRecords()->GetActiveRecord(0)->GetProduct()->Prop<"symbol">().SetValue("SYM-A");
    params.scope = 2;
    params.amount = Grosze(10000);
    params.itemName = "Zaliczka";
    params.unit = "usł.";
    params.symbol = "ZAL";
    ASSERT_TRUE(FillFromInvoices(document, params));
    ASSERT_EQ(RowCount(), 2);
    // The order has 100.00 at 23 % and 50.00 at 8 %, so 23 % takes 100.00 * 100 / 150 = 66.67 and
    // 8 % takes 33.33.
    EXPECT_EQ(Price(Row(0)), Grosze(6667));
    EXPECT_EQ(Price(Row(1)), Grosze(3333));
    for (int i = 0; i < 2; ++i) {
        const TProduct& product = *Row(i).GetProduct();
        EXPECT_EQ(product.Prop<"name">().GetValue(), "Zaliczka");
        EXPECT_EQ(product.Prop<"unit_type">().GetValue(), "usł.");
        EXPECT_EQ(product.Prop<"symbol">().GetValue(), "ZAL");
        EXPECT_EQ(product.Prop<"calc_by">().GetValue(), CalcByNet);
        EXPECT_EQ(Row(i).GetQuantity(), 1.0);
        EXPECT_TRUE(Row(i).IsInserted());
    }
    EXPECT_EQ(Row(0).GetProduct()->Prop<"tax_rate">().GetValue(), 23.0);
    // 66.67 + 33.33: no grosz is lost or gained in the split.
    EXPECT_EQ(document.GetNetTotal(), Grosze(10000));
    // The order's goods in the specification, their symbols cleared.
    const TOrderSpecificationItemsList& specification = *document.GetOrderSpecificationItems();
    ASSERT_EQ(specification.CountNotDeleted(), 2);
    EXPECT_EQ(specification.GetActiveRecord(0)->GetProduct()->Prop<"name">().GetValue(), "A");
    EXPECT_EQ(specification.GetActiveRecord(0)->GetProduct()->Prop<"symbol">().GetValue(), "");
    EXPECT_TRUE(specification.GetActiveRecord(1)->IsInserted());
    EXPECT_EQ(document.InvoiceData<"order_specification_mode">().GetValue(), 1u);
    EXPECT_TRUE(document.InvoiceData<"render_order_specification">().GetValue());
    EXPECT_EQ(document.InvoiceData<"scope">().GetValue(), 2u);
    EXPECT_EQ(document.InvoiceData<"order_id">().GetValue(), 77u);
}

TEST_F(OrderInvoicesTest, AdvanceAsAFractionOfTheOrderTotal)
{
    SetOrderMode(1);
    AddRow(*order.GetRecords(), {10000, 23});
    AddRow(*order.GetRecords(), {5000, 8});
    params.scope = 2;
    // Kind 2 takes the advance from fraction instead of amount: 0.3 of the order's 150.00 is
    // 45.00, split 30.00 for 23 % and 15.00 for 8 %.
    params.amountKind = 2;
    params.fraction = 0.3;
    ASSERT_TRUE(FillFromInvoices(document, params));
    ASSERT_EQ(RowCount(), 2);
    EXPECT_EQ(Price(Row(0)), Grosze(3000));
    EXPECT_EQ(Price(Row(1)), Grosze(1500));
}

// Margin invoices are priced by gross, except advances, which follow the order's mode.
TEST_F(OrderInvoicesTest, MarginInvoicePricing)
{
    SetOrderMode(1);
    AddRow(*order.GetRecords(), {10000, 23});
    struct TCase
    {
        std::int32_t scope;
        unsigned calcBy;
        std::int64_t price;
    };
    // The advance takes the given 50.00 as a net price because the order is in mode 1. The full
    // invoice turns the order's 100.00 net at 23 % into 123.00 gross. Each case fills its own
    // target, so rows do not pile up, and both end in calculation mode 3.
    for (const TCase c : {TCase{2, CalcByNet, 5000}, TCase{1, CalcByGross, 12300}}) {
        TRegularInvoice target;
        params.kind = 9;
        params.scope = c.scope;
        params.amount = Grosze(5000);
        ASSERT_TRUE(FillFromInvoices(target, params));
        const TRegInvoiceRecordBase& row = *target.GetRecords()->GetActiveRecord(0);
        EXPECT_EQ(row.GetProduct()->Prop<"calc_by">().GetValue(), c.calcBy) << c.scope;
        EXPECT_EQ(Price(row), Grosze(c.price)) << c.scope;
        EXPECT_EQ(target.InvoiceData<"calculation_mode">().GetValue(), 3u);
    }
}

TEST_F(OrderInvoicesTest, FinalByRateDeductsEachAdvanceFromTheOrdersRates)
{
    SetOrderMode(1);
    AddRow(*order.GetRecords(), {10000, 23});
    AddRow(*order.GetRecords(), {5000, 8});
    AddRow(*order.GetRecords(), {2000, 5});
    // Kinds 1 and 2 both count as advances when their scope is 2. The 8 % rate is taken by both,
    // 30.00 and 25.00, to go past the order's 50.00.
    AddIssued(1, 2, 46010.0, {{10000, 23}, {3000, 8}}, "ZAL 1");
    AddIssued(2, 2, 46011.0, {{2500, 8}, {500, 5}}, "ZAL 2");
    // The next two must be ignored, one for its kind and the other for its scope. Each has 20.00
    // at 5 %, so deducting either would turn the 15.00 left at that rate into -5.00.
    AddIssued(6, 2, 46012.0, {{2000, 5}}, "PRO 1");
    AddIssued(1, 1, 46013.0, {{2000, 5}}, "FV 1");
    params.scope = 3;
    params.finalRowsMode = 2;
    ASSERT_TRUE(FillFromInvoices(document, params));
    // The order one row a rate, then each advance's rates taken off (neither the pro forma nor the
    // whole invoice is one): 23 % fully covered, 8 % covered beyond its amount, 5 % 15.00 left.
    const struct
    {
        double rate;
        std::int64_t price;
        double quantity;
    } rows[] = {{23, 10000, 1}, {8, 5000, 1}, {5, 2000, 1}, {23, 10000, -1}, {8, 3000, -1}, {8, 2500, -1}, {5, 500, -1}};
    // Deductions are not merged by rate: three order rows are followed by two rows for each
    // advance, in the order the advances were added. Their prices stay positive and the quantity
    // of -1 carries the sign.
    ASSERT_EQ(RowCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Row(i).GetProduct()->Prop<"tax_rate">().GetValue(), rows[i].rate) << i;
        EXPECT_EQ(Price(Row(i)), Grosze(rows[i].price)) << i;
        EXPECT_EQ(Row(i).GetQuantity(), rows[i].quantity) << i;
    }
    EXPECT_EQ(Row(0).GetProduct()->Prop<"name">().GetValue(), "ZAM 7/2026");
    EXPECT_EQ(Row(6).GetProduct()->Prop<"name">().GetValue(),
              "Rozliczenie zaliczki ZAL 2 z " + Velmocommons::DateToLongText(46011.0));
    EXPECT_EQ(document.GetNetTotalForRate(23), Grosze(0));
    // 50.00 - 30.00 - 25.00 = -5.00: a rate covered beyond its amount goes negative and is not cut
    // off at zero.
    EXPECT_EQ(document.GetNetTotalForRate(8), Grosze(-500));
    EXPECT_EQ(document.GetNetTotalForRate(5), Grosze(1500));
    EXPECT_EQ(document.InvoiceData<"invoice_chain_mode">().GetValue(), 1u);
    EXPECT_TRUE(document.InvoiceData<"render_invoice_chain">().GetValue());
}

TEST_F(OrderInvoicesTest, FinalWithOrderRowsDeductsEachAdvanceRate)
{
    SetOrderMode(1);
    AddRow(*order.GetRecords(), {10000, 23, 2, CalcByNet, 0, "Stół"});
    // The advance has a rate of 8 % that the order lacks; it must be deducted all the same, in a
    // row of its own.
    TRegularInvoice& advance = AddIssued(1, 2, 46010.0, {{3000, 23}, {1000, 8}}, "ZAL 1");
    params.scope = 3;
    // With this setting rowsMode chooses how the order's goods appear: 2 copies its rows, so the
    // item keeps its name and its quantity of 2.
    params.finalRowsMode = 1;
    params.rowsMode = 2;
    ASSERT_TRUE(FillFromInvoices(document, params));
    ASSERT_EQ(RowCount(), 3);
    EXPECT_EQ(Row(0).GetProduct()->Prop<"name">().GetValue(), "Stół");
    EXPECT_EQ(Row(0).GetQuantity(), 2.0);
    const std::string name = "Rozliczenie zaliczki ZAL 1 z " + Velmocommons::DateToLongText(46010.0);
    const std::pair<double, std::int64_t> deductions[] = {{23, 3000}, {8, 1000}};
    for (int i = 0; i < 2; ++i) {
        const TRegInvoiceRecordBase& row = Row(i + 1);
        EXPECT_EQ(row.GetProduct()->Prop<"name">().GetValue(), name);
        EXPECT_EQ(row.GetProduct()->Prop<"unit_type">().GetValue(), "-");
        EXPECT_EQ(row.GetProduct()->Prop<"tax_rate">().GetValue(), deductions[i].first);
        EXPECT_EQ(Price(row), Grosze(deductions[i].second));
        EXPECT_EQ(row.GetQuantity(), -1.0);
    }
    // 2 x 100.00 for the goods less 30.00 and 10.00 of the advance leaves 160.00.
    EXPECT_EQ(document.GetNetTotal(), Grosze(20000 - 4000));
    // The fill only reads earlier invoices; the advance keeps its own 40.00.
    EXPECT_EQ(advance.GetNetTotal(), Grosze(4000));
}

TEST_F(OrderInvoicesTest, EmptyItemNameIsTheOrderNumber)
{
    AddRow(*order.GetRecords(), {10000, 23});
    ASSERT_TRUE(FillFromInvoices(document, params));
    // The fill writes the name it fell back to into params, so a later fill with the same params
    // uses that name and no longer sees an empty one.
    EXPECT_EQ(params.itemName, "ZAM 7/2026");
    EXPECT_EQ(Row(0).GetProduct()->Prop<"name">().GetValue(), "ZAM 7/2026");
}

TEST_F(OrderInvoicesTest, HeaderPartiesAndTaxComeFromTheOrder)
{
    AddRow(*order.GetRecords(), {10000, 23});
    order.GetIssuer()->Prop<"name">().SetValue("Sprzedawca");
    order.GetRecipient()->Prop<"name">().SetValue("Nabywca");
    order.Header<"base_currency">().SetValue(2u);
    order.Header<"exchange_rate">().SetValue(4.3);
    order.Header<"agreement">().SetValue("Umowa 5");
    order.Header<"language">().SetValue(1u);
    order.InvoiceData<"price_list">().SetValue(4u);
    // These go into the order's tax columns, not into its invoice data, and are expected in the
    // invoice data of the filled document.
    order.tax.territoriality = 1;
    order.tax.euTransactionRate = 5.0;
    order.tax.reverseCharge = true;
    order.tax.exemptionTitle = 3;
    order.tax.exemptionTitleDescription = "art. 43";
    order.tax.procedures = 6;
    order.GetPaymentTerms()->Prop<"mode">().SetValue(1u);
    bool hookCalled = false;
    // Compares addresses: the hook must receive the order and the filled invoice themselves,
    // source first, and not copies of them.
    SetPreparedDocumentHook([&](const TBasicDocument& source, TBasicDocument& target) {
        hookCalled = &source == &order && &target == &document;
    });
    ASSERT_TRUE(FillFromInvoices(document, params));
    // The lambda refers to a local of this test, so it is removed before that local goes out of
    // scope and before the margin invoice is filled.
    SetPreparedDocumentHook({});
    EXPECT_TRUE(hookCalled);
    EXPECT_EQ(document.GetIssuer()->Prop<"name">().GetValue(), "Sprzedawca");
    EXPECT_EQ(document.GetRecipient()->Prop<"name">().GetValue(), "Nabywca");
    EXPECT_EQ(document.Header<"base_currency">().GetValue(), 2u);
    EXPECT_EQ(document.Header<"exchange_rate">().GetValue(), 4.3);
    EXPECT_EQ(document.Header<"agreement">().GetValue(), "Umowa 5");
    EXPECT_EQ(document.Header<"language">().GetValue(), 1u);
    EXPECT_EQ(document.InvoiceData<"price_list">().GetValue(), 4u);
    EXPECT_EQ(document.InvoiceData<"territoriality">().GetValue(), 1u);
    EXPECT_EQ(document.InvoiceData<"eu_transaction_rate">().GetValue(), 5.0);
    EXPECT_TRUE(document.InvoiceData<"reverse_charge">().GetValue());
    EXPECT_EQ(document.InvoiceData<"exemption_title">().GetValue(), 3u);
    EXPECT_EQ(document.InvoiceData<"exemption_title_description">().GetValue(), "art. 43");
    EXPECT_EQ(document.InvoiceData<"procedures">().GetValue(), 6u);
    EXPECT_EQ(document.GetPaymentTerms()->Prop<"mode">().GetValue(), 1u);

    // A margin invoice takes the order's markers but none of its VAT treatment.
    TRegularInvoice margin;
    params.kind = 9;
    ASSERT_TRUE(FillFromInvoices(margin, params));
    EXPECT_EQ(margin.InvoiceData<"territoriality">().GetValue(), 0u);
    EXPECT_FALSE(margin.InvoiceData<"reverse_charge">().GetValue());
    // The order's title 3 and its description must not come through, while procedures, a marker,
    // is copied as 6.
    EXPECT_EQ(margin.InvoiceData<"exemption_title">().GetValue(), 1u);
    EXPECT_EQ(margin.InvoiceData<"exemption_title_description">().GetValue(), "");
    EXPECT_EQ(margin.InvoiceData<"procedures">().GetValue(), 6u);
}

TEST_F(OrderInvoicesTest, PreviouslyIssuedListsAdvancesUpToThisDocumentOldestFirst)
{
    AddRow(*order.GetRecords(), {10000, 23});
    std::vector<std::string> lines = {"kept"};
    // With no earlier invoices nothing is added, not even the heading, and lines already present
    // stay.
    DescribePreviouslyIssued(document, lines, params);
    EXPECT_EQ(lines, (std::vector<std::string>{"kept"}));

    // Added newest first, so the expected order by date cannot come from the order in the list.
    AddIssued(1, 2, 46020.0, {{3000, 23}}, "ZAL 2");
    AddIssued(1, 2, 46010.0, {{1000, 8}}, "ZAL 1");
    // Of the three documents without rows, kinds 4 and 22 are left out despite their early dates
    // and advance scope. Kind 7 is listed, with a single amount instead of net, VAT and gross.
    AddOtherKind(4, 2, 46001.0, "KOR 1");
    AddOtherKind(22, 2, 46001.0, "PAR 1");
    AddOtherKind(7, 2, 46005.0, "REC 1");
    // Left out for its kind, and the next two for their scopes 1 and 3.
    AddIssued(6, 2, 46002.0, {{1000, 23}}, "PRO 1");
    AddIssued(1, 1, 46003.0, {{1000, 23}}, "FV 1");
    AddIssued(1, 3, 46004.0, {{1000, 23}}, "FV 2");
    // An advance like the listed ones, but dated a day after the document's 46030, so it is left
    // out.
    AddIssued(1, 2, 46031.0, {{1000, 23}}, "ZAL 3");
    DescribePreviouslyIssued(document, lines, params);
    const std::string date1 = Velmocommons::DateToLongText(46010.0), date2 = Velmocommons::DateToLongText(46020.0);
    // Sorted by date: 46005, 46010, 46020. At 8 %, 10.00 net gives 0.80 VAT and 10.80 gross; at 23
    // %, 30.00 gives 6.90 and 36.90.
    EXPECT_EQ(lines, (std::vector<std::string>{
"kept", "Zaliczki:", "REC 1 z " + Velmocommons::DateToLongText(46005.0) + ": " + Amount(0),
                         "ZAL 1 z " + date1 + ": " + Amount(1000) + " + " + Amount(80) + " = " + Amount(1080),
                         "ZAL 2 z " + date2 + ": " + Amount(3000) + " + " + Amount(690) + " = " + Amount(3690)}));
}

TEST_F(OrderInvoicesTest, EstimatedAmountsAreTheOrdersTotals)
{
    SetOrderMode(1);
    AddRow(*order.GetRecords(), {10000, 23});
    std::vector<std::string> lines;
    DescribeEstimatedAmounts(document, lines, params);
    // 100.00 net at 23 % gives 23.00 VAT and 123.00 gross, taken from the order, as the invoice
    // itself has no rows yet.
    EXPECT_EQ(lines, (std::vector<std::string>{"Szacunkowo:", Amount(10000) + " + " + Amount(2300) + " = " +
                                                                  Amount(12300)}));
    lines.clear();
    // Kind 7 shows the gross alone, through the single-value pattern.
    params.kind = 7;
    DescribeEstimatedAmounts(document, lines, params);
    EXPECT_EQ(lines, (std::vector<std::string>{"Szacunkowo:", Amount(12300)}));
}

TEST_F(OrderInvoicesTest, GroupWithoutAnOrderIsAnError)
{
    // Built without an owner, so there is no order to be reached from it.
    Datacore::TBasicObjectList orphan(Datacore::TBasicObjectList::MixedTypeId);
    params.group = &orphan;
    EXPECT_THROW(FillFromInvoices(document, params), Velmocommons::EConvertError);
    // The error comes before any row is added, so the document is left without rows.
    EXPECT_EQ(RowCount(), 0);
}

} // namespace
