// New invoices of every kind, with the company's defaults, edited in a recording editor.
#include "testsupport/client/FactoryFixture.h"

#include "client/commons/factories/InvoiceDefaults.h"
#include "client/commons/factories/InvoiceFactory.h"
#include "shared/datamodel/cycles/InvoiceCycleOfDocuments.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <functional>
#include <string>

namespace {

using namespace Gxdataspace;
using Clientcommons::NewInvoice;
using Clientcommons::TEditMode;
using CommonsTest::FactoryFixture;

// Runs NewInvoice against the recording editor and checks the document at the moment the window
// would be open, since the caller gets back just an id. A test first changes the company settings,
// then calls Edited with a check, and the check runs on the finished defaults before the id is
// set. Parameterized suites derived from this fixture cover the kinds, the VAT RR funds and the
// VAT regimes. Settings and editor state last for the whole test, so a later Edited call sees what
// earlier lines have set.
class NewInvoiceTest : public FactoryFixture
{
protected:
    // Makes an invoice of the kind and runs check on it while the editor holds it; the editor
    // saves it with id 41.
    std::uint32_t Edited(TDocumentType kind, const std::function<void(TBasicInvoice&)>& check,
                         TProductsList* products = nullptr, const TCustomer* recipient = nullptr)
    {
        // Without this flag a factory that opened no window would skip every check and the test
        // would still pass.
        bool inspected = false;
        editor.savedId = 41;
        editor.inspect = [&](Datacore::TBasicDataObject& object) {
            auto* invoice = dynamic_cast<TBasicInvoice*>(&object);
            // A failed ASSERT leaves just this lambda, not the test; inspected then stays false,
            // so the expectation after the call fails as well.
            ASSERT_NE(invoice, nullptr);
            inspected = true;
            check(*invoice);
        };
        // NewInvoice can write to the kind it is given; here that is Edited's own copy, so callers
        // may pass a literal.
        const std::uint32_t id = NewInvoice(kind, false, recipient, products, Context());
        EXPECT_TRUE(inspected);
        return id;
    }

    static TProduct& AddProduct(TProductsList& products, const std::string& name, std::int64_t grossGrosze)
    {
        TProduct& product = *products.AddNew();
        // The count already includes the new product, so the ids run 10, 20, 30, which later tests
        // look for in the rows.
        product.SetId(static_cast<std::uint32_t>(products.GetItemCount() * 10));
        product.Prop<"name">().SetValue(name);
        product.Prop<"tax_rate">().SetValue(23.0);
        product.Prop<"calc_by">().SetValue(2u);
        // Currency holds four decimal places and a grosz is the second, hence the factor: 30
        // grosze become 3000 scaled, which is 0.30.
        product.Prop<"gross_price">().SetValue(Velmocommons::Currency::FromScaled(grossGrosze * 100));
        return product;
    }

    // The invoice must have at least one row, as there is no check for an empty list.
    static TProduct& FirstRowProduct(TBasicInvoice& invoice) { return *RowProduct(*invoice.GetRecords()->GetItem(0)); }
};

// One kind with the class it must produce and the number of rows expected when no product list is
// given.
struct TKindCase
{
    TDocumentType kind;
    std::uint16_t typeId;
    int rows;
};

class NewInvoiceKindTest : public NewInvoiceTest, public testing::WithParamInterface<TKindCase>
{
};

TEST_P(NewInvoiceKindTest, MakesTheKindsClassWithItsFirstRowAndWritesTheKindBack)
{
    const TKindCase kindCase = GetParam();
    TDocumentType kind = kindCase.kind;
    editor.savedId = 41;
    // Kind 5 asks which type it corrects and gives up without an answer; the other kinds are run
    // with the same setting.
    editor.correctedType = 1;
    editor.inspect = [&](Datacore::TBasicDataObject& object) {
        EXPECT_EQ(object.GetTypeId(), kindCase.typeId);
        auto& invoice = dynamic_cast<TBasicInvoice&>(object);
        EXPECT_EQ(invoice.Header<"document_type">().GetValue(), kindCase.kind);
        // A document may have no record list at all, which counts as no rows.
        const int rows = invoice.GetRecords() != nullptr ? invoice.GetRecords()->GetItemCount() : 0;
        EXPECT_EQ(rows, kindCase.rows);
        if (rows != 0) {
            EXPECT_TRUE(invoice.GetRecords()->GetItem(0)->IsInserted());
        }
    };
    EXPECT_EQ(NewInvoice(kind, false, nullptr, nullptr, Context()), 41u);
    EXPECT_EQ(kind, kindCase.kind);
    // Exactly one window was opened, and it was opened for a new document.
    EXPECT_EQ(editor.modes, std::vector<TEditMode>{TEditMode::EditNew});
}

// Kinds 1, 2, 6 and 8 share TRegularInvoice, so for them the type id is not enough and the
// document type in the header tells them apart. Kind 4 is the one expected to start without a row.
INSTANTIATE_TEST_SUITE_P(Kinds, NewInvoiceKindTest,
                         testing::Values(TKindCase{1, TRegularInvoice::TypeId, 1}, TKindCase{2, TRegularInvoice::TypeId, 1},
                                         TKindCase{3, TRRInvoice::TypeId, 1}, TKindCase{4, TCrtNote::TypeId, 0},
                                         TKindCase{5, TCrtInvoice::TypeId, 1}, TKindCase{6, TRegularInvoice::TypeId, 1},
                                         TKindCase{7, TReceipt::TypeId, 1}, TKindCase{8, TRegularInvoice::TypeId, 1},
                                         TKindCase{9, TMarginInvoice::TypeId, 1}, TKindCase{10, TDailyReport::TypeId, 1}));

TEST_F(NewInvoiceTest, KindsOutsideTheInvoicesMakeNothing)
{
    // The kinds made above are 1 to 10, so 0 and 11 are the values next to either end and 23 lies
    // further out.
    for (TDocumentType kind : {0u, 11u, 23u}) {
        EXPECT_EQ(NewInvoice(kind, false, nullptr, nullptr, Context()), 0u) << kind;
    }
    EXPECT_TRUE(editor.modes.empty());
}

TEST_F(NewInvoiceTest, ACancelledWindowGivesNoId)
{
    TDocumentType kind = 1;
    // savedId is left at 0, which the editor treats as cancelled. The single recorded mode shows
    // that the window did open, unlike for a kind that makes nothing.
    EXPECT_EQ(NewInvoice(kind, false, nullptr, nullptr, Context()), 0u);
    EXPECT_EQ(editor.modes.size(), 1u);
}

TEST_F(NewInvoiceTest, AnInternalInvoiceHasAnUndefinedRecipientAndNoSaleFlags)
{
    // Both flags are switched on, so false on kind 8 must come from the kind; the second call,
    // with kind 1, shows that the same settings do reach an ordinary invoice.
    settings->ContinuousSale = true;
    settings->PeriodicalSale = true;
    Edited(8, [](TBasicInvoice& invoice) {
        auto& sale = dynamic_cast<TSaleDocument&>(invoice);
        EXPECT_TRUE(invoice.Header<"undefined_recipient">().GetValue());
        EXPECT_FALSE(sale.GetSaleDocumentData()->Prop<"continuous_sale">().GetValue());
        EXPECT_FALSE(sale.GetSaleDocumentData()->Prop<"periodical_sale">().GetValue());
    });
    Edited(1, [](TBasicInvoice& invoice) {
        auto& sale = dynamic_cast<TSaleDocument&>(invoice);
        EXPECT_FALSE(invoice.Header<"undefined_recipient">().GetValue());
        EXPECT_TRUE(sale.GetSaleDocumentData()->Prop<"continuous_sale">().GetValue());
        EXPECT_TRUE(sale.GetSaleDocumentData()->Prop<"periodical_sale">().GetValue());
    });
}

// A fund from the settings with the method and rates expected on the document. The per unit rate
// is a scaled Currency value: 10 stands for 0.0010. Fund 9 expects method 2 with 0.002, fund 3 the
// same method with 0.001, and fund 0 method 1.
struct TFundCase
{
    std::int32_t fund;
    std::uint32_t method;
    double netPercent;
    std::int64_t perUnitScaled;
};

class VatRRFundTest : public NewInvoiceTest, public testing::WithParamInterface<TFundCase>
{
};

TEST_P(VatRRFundTest, AVatRRInvoiceTakesTheFundMethodOfTheCompanysFund)
{
    const TFundCase fund = GetParam();
    settings->VatRRFund = fund.fund;
    settings->RRInvPrintedBy = 2;
    // The base currency is expected to be 1 although the company's is set to 4, so a VAT RR
    // invoice does not follow this setting.
    settings->Currency = 4;
    Edited(3, [&](TBasicInvoice& invoice) {
        const TRRInvoiceData& data = *dynamic_cast<TRRInvoice&>(invoice).GetRRInvoiceData();
        EXPECT_EQ(invoice.Header<"base_currency">().GetValue(), 1u);
        EXPECT_EQ(invoice.Header<"printed_by">().GetValue(), 2u);
        EXPECT_EQ(data.Prop<"fund_compensation_method">().GetValue(), fund.method);
        EXPECT_DOUBLE_EQ(data.Prop<"fund_net_percent">().GetValue(), fund.netPercent);
        EXPECT_EQ(data.Prop<"fund_per_unit_rate">().GetValue().Scaled(), fund.perUnitScaled);
        EXPECT_DOUBLE_EQ(FirstRowProduct(invoice).Prop<"tax_rate">().GetValue(), settings->TaxRateRR);
    });
}

// The column defaults stand where the factory does not write: 0.001 per unit, 0.1 % of the net.
INSTANTIATE_TEST_SUITE_P(Funds, VatRRFundTest,
                         testing::Values(TFundCase{0, 1, 0.001, 10}, TFundCase{9, 2, 0.002, 10}, TFundCase{3, 2, 0.001, 10}));

// The first three fields go into the settings, the last three are expected on the invoice and its
// first row.
struct TRegimeCase
{
    bool exempted;
    bool reverseCharge;
    std::int32_t territoriality;
    bool invoiceExempted;
    bool invoiceReverseCharge;
    double firstRowRate;
};

class VatRegimeTest : public NewInvoiceTest, public testing::WithParamInterface<TRegimeCase>
{
};

TEST_P(VatRegimeTest, TheFirstRowTakesTheRateOfTheCompanysVatRegime)
{
    const TRegimeCase regime = GetParam();
    settings->Exempted = regime.exempted;
    settings->ReverseCharge = regime.reverseCharge;
    settings->Territoriality = regime.territoriality;
    // The three rates differ, so the rate found in the row tells which setting it was taken from.
    settings->TaxRate = 8;
    settings->EuTransactionRate = 5;
    settings->ExportTransactionRate = 0.5;
    Edited(1, [&](TBasicInvoice& invoice) {
        EXPECT_EQ(invoice.InvoiceData<"exempted">().GetValue(), regime.invoiceExempted);
        EXPECT_EQ(invoice.InvoiceData<"reverse_charge">().GetValue(), regime.invoiceReverseCharge);
        EXPECT_DOUBLE_EQ(FirstRowProduct(invoice).Prop<"tax_rate">().GetValue(), regime.firstRowRate);
    });
}

// With both exemption and reverse charge set, neither flag reaches the invoice and the ordinary
// rate 8 applies. Alone, exemption gives -1 and reverse charge -3. With neither, territoriality
// decides: 2 takes the export rate 0.5, 1 the EU rate 5 and 0 the ordinary 8.
INSTANTIATE_TEST_SUITE_P(Regimes, VatRegimeTest,
                         testing::Values(TRegimeCase{true, true, 0, false, false, 8}, TRegimeCase{true, false, 0, true, false, -1},
                                         TRegimeCase{false, true, 0, false, true, -3},
                                         TRegimeCase{false, false, 2, false, false, 0.5},
                                         TRegimeCase{false, false, 1, false, false, 5},
                                         TRegimeCase{false, false, 0, false, false, 8}));

TEST_F(NewInvoiceTest, ADailyReportKeepsItsDiscountTypeAndDropsTheDictionaryRelation)
{
    // Nonzero settings are needed here, because the 0 expected on the daily report would otherwise
    // prove nothing. The price list id itself still arrives as 7, and kind 1 takes both values
    // that kind 10 leaves out.
    settings->DiscountType = 1;
    settings->PriceListRelation = 2;
    settings->PriceListId = 7;
    Edited(10, [](TBasicInvoice& invoice) {
        EXPECT_EQ(invoice.GetDiscountTypeProperty()->GetValue(), 0u);
        EXPECT_EQ(invoice.GetPriceListRelationProperty()->GetValue(), 0u);
        EXPECT_EQ(invoice.GetPriceListProperty()->GetValue(), 7u);
    });
    Edited(1, [](TBasicInvoice& invoice) {
        EXPECT_EQ(invoice.GetDiscountTypeProperty()->GetValue(), 1u);
        EXPECT_EQ(invoice.GetPriceListRelationProperty()->GetValue(), 2u);
    });
}

TEST_F(NewInvoiceTest, ThreeProductsGiveThreeRowsInProductOrder)
{
    TProductsList products;
    AddProduct(products, "Kawa", 30);
    AddProduct(products, "Herbata", 12);
    AddProduct(products, "Cukier", 5);
    Edited(
        1,
        [](TBasicInvoice& invoice) {
            // The loop below reads three rows by index, so a wrong count has to end the check
            // here.
            ASSERT_EQ(invoice.GetRecords()->GetItemCount(), 3);
            const char* names[] = {"Kawa", "Herbata", "Cukier"};
            for (int i = 0; i < 3; ++i) {
                const Datacore::TBasicDataObject& row = *invoice.GetRecords()->GetItem(i);
                EXPECT_TRUE(row.IsInserted());
                EXPECT_EQ(RowProduct(row)->Prop<"name">().GetValue(), names[i]);
                // Each row refers back to the product it was made from by that product's id: 10,
                // 20 and 30.
                EXPECT_EQ(RowProduct(row)->Prop<"dictionary_ref">().GetValue(), static_cast<std::uint32_t>((i + 1) * 10));
                EXPECT_DOUBLE_EQ(RowQuantity(row)->Prop<"value">().GetValue(), 1.0);
            }
        },
        &products);
    // An empty list is not the same as no list: a null pointer gives an invoice one blank row, an
    // empty list gives it none.
    TProductsList none;
    Edited(
        1, [](TBasicInvoice& invoice) { EXPECT_EQ(invoice.GetRecords()->GetItemCount(), 0); }, &none);
}

// A product sold at 23 % keeps its rate on a VAT invoice (1) and a margin invoice, while a flat-rate farmer is refunded at the flat
// rate; exemption and reverse charge leave a VAT RR row alone.
TEST_F(NewInvoiceTest, AProductKeepsItsRateButAVatRrRowTakesTheFlatRate)
{
    settings->TaxRateRR = 7;
    settings->Exempted = true;
    struct TRateCase
    {
        // The products enter at 23. Under exemption the VAT invoice replaces that with -1, the
        // margin invoice keeps it, and the VAT RR invoice takes TaxRateRR, here 7.
        TDocumentType kind;
        double rate;
    } const cases[] = {{1, -1}, {TMarginInvoice::Kind, 23}, {TRRInvoice::Kind, 7}};
    for (const TRateCase& wanted : cases) {
        // Each kind gets its own list, so nothing one run does to its products can reach the next.
        TProductsList products;
        AddProduct(products, "Ziemniaki jadalne", 100);
        Edited(
            wanted.kind,
            [&](TBasicInvoice& invoice) {
                EXPECT_DOUBLE_EQ(FirstRowProduct(invoice).Prop<"tax_rate">().GetValue(), wanted.rate) << wanted.kind;
            },
            &products);
    }
    // The same product on the same kind 1 now keeps 23, which shows that the exemption caused the
    // -1 above.
    settings->Exempted = false;
    TProductsList products;
    AddProduct(products, "Ziemniaki jadalne", 100);
    Edited(
        1,
        [](TBasicInvoice& invoice) { EXPECT_DOUBLE_EQ(FirstRowProduct(invoice).Prop<"tax_rate">().GetValue(), 23.0); },
        &products);
}

TEST_F(NewInvoiceTest, ARowWithoutAProductTakesTheCompanysRateAndUnit)
{
    settings->TaxRate = 5;
    settings->ProductUnit = "kg";
    // One setting lands in two places: the product's calc_by and the invoice's calculation mode
    // must both become 1.
    settings->InvoiceMode = 1;
    Edited(1, [](TBasicInvoice& invoice) {
        const TProduct& product = FirstRowProduct(invoice);
        EXPECT_DOUBLE_EQ(product.Prop<"tax_rate">().GetValue(), 5.0);
        EXPECT_EQ(product.Prop<"unit_type">().GetValue(), "kg");
        EXPECT_EQ(product.Prop<"calc_by">().GetValue(), 1u);
        EXPECT_EQ(invoice.GetCalculationModeProperty()->GetValue(), 1u);
    });
}

TEST_F(NewInvoiceTest, ARecipientIsCopiedExceptIntoADailyReport)
{
    TCustomer customer;
    customer.Prop<"name">().SetValue("Piekarnia Złoty Kłos");
    customer.Prop<"nip">().SetValue("5260250274");
    Edited(
        1, [](TBasicInvoice& invoice) { EXPECT_EQ(invoice.GetRecipient()->Prop<"name">().GetValue(), "Piekarnia Złoty Kłos"); },
        nullptr, &customer);
    // The counter runs on through the whole test and the first invoice has already raised it, so
    // just the difference is compared.
    const int callsBefore = countryRuleCalls;
    Edited(
        10, [](TBasicInvoice& invoice) { EXPECT_EQ(invoice.GetRecipient(), nullptr); }, nullptr, &customer);
    // A daily report has no recipient: only its issuer gets a country.
    EXPECT_EQ(countryRuleCalls - callsBefore, 1);
}

TEST_F(NewInvoiceTest, AMarginInvoiceTakesTheDefaultProcedure)
{
    // The 0 case runs after 3, so it also shows that a zero procedure is carried over as it is and
    // not replaced by another value.
    for (const std::int32_t procedure : {3, 0}) {
        settings->MarginProcedure = procedure;
        Edited(9, [procedure](TBasicInvoice& invoice) {
            auto& margin = dynamic_cast<TMarginInvoice&>(invoice);
            EXPECT_EQ(margin.GetMarginInvoiceData()->Prop<"procedure">().GetValue(),
                      static_cast<std::uint32_t>(procedure));
        });
    }
}

TEST_F(NewInvoiceTest, ACorrectingInvoiceAsksWhatItCorrects)
{
    TDocumentType kind = 5;
    // An empty optional means the question was left unanswered: no document is made, the kind
    // keeps its value and no window opens.
    editor.correctedType.reset();
    EXPECT_EQ(NewInvoice(kind, false, nullptr, nullptr, Context()), 0u);
    EXPECT_EQ(kind, 5u);
    EXPECT_TRUE(editor.modes.empty());

    // The answer 9 must be stored as the corrected type, and the margin procedure from the
    // settings goes with it.
    editor.correctedType = 9;
    settings->MarginProcedure = 2;
    Edited(5, [](TBasicInvoice& invoice) {
        auto& correction = dynamic_cast<TCrtInvoice&>(invoice);
        EXPECT_EQ(correction.GetCrtDocumentData()->Prop<"ci_type">().GetValue(), 9u);
        EXPECT_EQ(correction.GetCrtInvoiceData()->Prop<"crt_margin_procedure">().GetValue(), 2u);
        EXPECT_EQ(correction.GetCalculationModeProperty()->GetValue(), 2u);
    });
    // One question for the abandoned attempt and one for the completed one, so a single invoice
    // does not ask twice.
    EXPECT_EQ(editor.correctedTypeQuestions, 2);
}

TEST_F(NewInvoiceTest, ACorrectionRowCarriesTheProductOnBothSidesAndItsTranslatedName)
{
    editor.correctedType = 1;
    TProductsList products;
    TProduct& coffee = AddProduct(products, "Kawa", 30);
    TTranslatedValue& english = *coffee.GetTranslatedValues()->AddNew();
    // The translation is tied to the name column of TProduct. The row has its own name column, so
    // the value must be found there under a different column id.
    english.Prop<"column">().SetValue(static_cast<std::uint32_t>(TProduct::ColumnId<"name">()));
    english.Prop<"language">().SetValue(1u);
    english.Prop<"varchar_value">().SetValue("Coffee");
    Edited(
        5,
        [](TBasicInvoice& invoice) {
            auto& row = dynamic_cast<TCrtInvoiceRecord&>(*invoice.GetRecords()->GetItem(0));
            EXPECT_EQ(row.Prop<"name">().GetValue(), "Kawa");
            // Before and after must each carry the product and quantity 1, so that a new
            // correction starts with no difference between its sides.
            for (const TCrtSubrecord* side : {row.GetBefore(), row.GetAfter()}) {
                EXPECT_EQ(side->GetProduct()->Prop<"name">().GetValue(), "Kawa");
                EXPECT_DOUBLE_EQ(side->GetQuantityObject()->Prop<"value">().GetValue(), 1.0);
                // The translation belongs to the row and must not remain on the products of the
                // two sides as well.
                EXPECT_EQ(side->GetProduct()->GetTranslatedValues()->CountNotDeleted(), 0);
            }
            const TTranslatedValue* name =
                row.GetTranslatedValues()->FindValue(TCrtInvoiceRecord::ColumnId<"name">(), 1);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->Prop<"varchar_value">().GetValue(), "Coffee");
        },
        &products);
}

TEST_F(NewInvoiceTest, ACyclicInvoicesTemplateTakesNoPriceListAndKeepsItsDiscountType)
{
    settings->PriceListId = 7;
    settings->PriceListRelation = 1;
    settings->DiscountType = 1;
    TInvoiceCycle cycle;
    cycle.Prop<"document_type">().SetValue(1u);
    TBasicInvoice& pattern = *cycle.GetTemplate();
    // The expectations hold for a template owned by a cycle; were the pattern an ordinary invoice,
    // the test would say nothing.
    ASSERT_TRUE(pattern.IsCycleInvoice());
    pattern.Header<"document_type">().SetValue(1u);
    // The defaults are applied directly, without NewInvoice and its editor, because the cycle
    // already owns the document. Kind 1 would normally take all three settings, so the zeros come
    // from its being a template.
    Clientcommons::InitInvoiceDefaults(pattern, Context());
    EXPECT_EQ(pattern.GetPriceListProperty()->GetValue(), 0u);
    EXPECT_EQ(pattern.GetPriceListRelationProperty()->GetValue(), 0u);
    EXPECT_EQ(pattern.GetDiscountTypeProperty()->GetValue(), 0u);
}

TEST_F(NewInvoiceTest, TheIssuerIsTheSeller)
{
    settings->SellerName = "Orvanta sp. z o.o.";
    settings->SellerNIP = "526-025-02-74";
    settings->PlaceOfIssue = "Łódź";
    Edited(1, [](TBasicInvoice& invoice) {
        EXPECT_EQ(invoice.GetIssuer()->Prop<"name">().GetValue(), "Orvanta sp. z o.o.");
        // The tax number is copied as typed, hyphens included.
        EXPECT_EQ(invoice.GetIssuer()->Prop<"nip">().GetValue(), "526-025-02-74");
        EXPECT_EQ(invoice.Header<"place_of_issue">().GetValue(), "Łódź");
    });
}

} // namespace
