// The small objects of invoices: chain entries, KSeF additional descriptions, settlements, item
// options, and the custom fields of a party as a printout shows them.

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoiceparts/CustomFieldLines.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;
using Velmocommons::Currency;

namespace {

// An invoice with a fixed due date of 0, which no test here asks for.
class TPartsTestInvoice : public TBasicInvoice
{
public:
    Velmocommons::TDateTime GetPaymentDueDate() const override { return 0; }
};

class InvoicePartsTest : public ::testing::Test
{
protected:
    // Runs once before the first test, and so before the first fixture builds its invoice.
    static void SetUpTestSuite() { RegisterDataModel(); }

    // Each test gets a new fixture and with it a new invoice, so items added in one test don't
    // reach another.
    TPartsTestInvoice invoice;
};

// One filled number is enough for a complete entry, and a deleted entry is not looked at.
TEST_F(InvoicePartsTest, ChainEntryNeedsOneOfItsNumbers)
{
    TInvoiceChainItemsList& chain = *invoice.GetInvoiceChainItems();
    EXPECT_EQ(chain.GetLinkColumn(), 2484);
    EXPECT_EQ(chain.GetQuery().GetQueryId(), 115u);
    EXPECT_FALSE(chain.HasIncompleteItem());
    chain.AddNew()->Prop<"ksef_no">().SetValue("1234567890-20260101-ABCDEF-12");
    EXPECT_FALSE(chain.HasIncompleteItem());
    TInvoiceChainItem& empty = *chain.AddNew();
    // Blanks alone don't count as a number, so this entry makes the chain incomplete until it is
    // deleted.
    empty.Prop<"seq_no">().SetValue("  ");
    EXPECT_TRUE(chain.HasIncompleteItem());
    empty.SetDeleted(true);
    EXPECT_FALSE(chain.HasIncompleteItem());
}

// A description is a duplicate only when both key and value match one that is not deleted;
// formatting trims the texts and leaves out deleted and empty ones.
TEST_F(InvoicePartsTest, KsefDescriptionsAddedOnceAndFormatted)
{
    TKsefAdditionalDescriptionsList& descriptions = *invoice.GetKsefAdditionalDescriptions();
    EXPECT_EQ(descriptions.GetInvoice(), &invoice);
    TKsefAdditionalDescription base;
    // The id shows that the added description is a new record: it must come out with id 0 and as
    // inserted, while the other values are copied.
    base.SetId(77);
    base.Prop<"key">().SetValue("Zamówienie");
    base.Prop<"value">().SetValue("ZAM/1");
    base.Prop<"default">().SetValue(true);
    TKsefAdditionalDescription* added = descriptions.AddUnique(base);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetId(), 0u);
    EXPECT_TRUE(added->IsInserted());
    EXPECT_TRUE(added->Prop<"default">().GetValue());
    EXPECT_EQ(descriptions.AddUnique(base), nullptr);
    // The same key with another value is no duplicate.
    base.Prop<"value">().SetValue("ZAM/2");
    EXPECT_NE(descriptions.AddUnique(base), nullptr);
    // With a blank value the line is the trimmed key alone, without a colon.
    base.Prop<"key">().SetValue("  Uwagi ");
    base.Prop<"value">().SetValue(" ");
    descriptions.AddUnique(base);
    // With key and value both empty, no line may come of it, whatever AddUnique answers.
    base.Prop<"key">().SetValue("");
    base.Prop<"value">().SetValue("");
    descriptions.AddUnique(base);
    base.Prop<"key">().SetValue("");
    base.Prop<"value">().SetValue(" tylko wartość");
    // The value alone makes a line too, again trimmed. The call through the result needs AddUnique
    // to have added it.
    descriptions.AddUnique(base)->SetDeleted(false);
    // Index 1 is the ZAM/2 description, the second one added.
    descriptions.GetItem(1)->SetDeleted(true);
    // The deleted one no longer blocks its twin.
    base.Prop<"key">().SetValue("Zamówienie");
    base.Prop<"value">().SetValue("ZAM/2");
    EXPECT_NE(descriptions.AddUnique(base), nullptr);
    // The old line must be gone afterwards: FormatLines replaces the content instead of appending
    // to it.
    std::vector<std::string> lines = {"old"};
    descriptions.FormatLines(lines);
    // ZAM/2 stands last because its first copy was deleted and the twin was added at the end.
    EXPECT_EQ(lines, (std::vector<std::string>{"Zamówienie: ZAM/1", "Uwagi", "tylko wartość", "Zamówienie: ZAM/2"}));
    EXPECT_EQ(TKsefAdditionalDescription().Prop<"invoice_item_no">().GetValue(), -1);
}

// Scaled values carry four decimals, so the amounts are 10, -4, 0 and 99.
TEST_F(InvoicePartsTest, SettlementTotals)
{
    TSettlementsList& settlements = *invoice.GetSettlements();
    EXPECT_EQ(settlements.GetDocument(), &invoice);
    for (const std::int64_t amount : {100000, -40000, 0, 990000}) {
        TSettlement& settlement = *settlements.AddNew();
        settlement.Prop<"amount">().SetValue(Currency::FromScaled(amount));
    }
    // Deletes the 99. The total is then 10 - 4 + 0 = 6, scaled 60000; with the 99 still counted it
    // would be 1050000.
    settlements.GetItem(3)->SetDeleted(true);
    EXPECT_EQ(settlements.GetTotal().Scaled(), 60000);
    EXPECT_EQ(settlements.GetPositiveTotal().Scaled(), 100000);
    EXPECT_EQ(settlements.GetNegativeTotal().Scaled(), -40000);
    EXPECT_TRUE(settlements.HasNegative());
    EXPECT_TRUE(settlements.HasPositive());
    EXPECT_TRUE(settlements.HasZero());
    // Deletes the only zero amount, so HasZero must turn false although the other settlements
    // remain.
    settlements.GetItem(2)->SetDeleted(true);
    EXPECT_FALSE(settlements.HasZero());
    EXPECT_EQ(settlements.GetItem(0)->GetDocument(), &invoice);
}

TEST_F(InvoicePartsTest, SettlementConversion)
{
    TSettlement& settlement = *invoice.GetSettlements()->AddNew();
    // Base currency 1 divides by the rate and the others multiply: 100 at 4.0 gives 25 or 400, and
    // 1000 at 25.5 per 100 gives 255. A rate or denominator of 0 leaves the amount alone. The last
    // row shows rounding to 2 decimals: 100 / 3 is 33.33, scaled 333300.
    const struct
    {
        std::uint32_t base;
        double rate;
        std::int32_t denominator;
        std::int64_t amount, converted;
    } cases[] = {
        {1, 4.0, 1, 1000000, 250000},  {2, 4.0, 1, 1000000, 4000000}, {2, 25.5, 100, 10000000, 2550000},
        {1, 0.0, 1, 1000000, 1000000}, {2, 4.0, 0, 1000000, 1000000}, {1, 3.0, 1, 1000000, 333300},
    };
    // The rows reuse one invoice and one settlement, so the last row's values are still set when
    // the total is checked after the loop.
    for (const auto& c : cases) {
        invoice.Header<"base_currency">().SetValue(c.base);
        invoice.Header<"exchange_rate">().SetValue(c.rate);
        invoice.Header<"denominator">().SetValue(c.denominator);
        settlement.Prop<"amount">().SetValue(Currency::FromScaled(c.amount));
        EXPECT_EQ(settlement.GetConvertedAmount().Scaled(), c.converted) << c.base << " " << c.rate;
    }
    EXPECT_EQ(invoice.GetSettlements()->GetConvertedTotal().Scaled(), 333300);
    // A settlement with no owner finds no document and so keeps its amount.
    TSettlement loose;
    loose.Prop<"amount">().SetValue(Currency::FromScaled(5));
    EXPECT_EQ(loose.GetConvertedAmount().Scaled(), 5);
}

// The reason follows the active document language, and falls back to the untranslated text where
// that language has no entry.
TEST_F(InvoicePartsTest, SettlementReasonInTheDocumentLanguage)
{
    Velmocommons::InitGUITransl();
    // The document languages are shared beyond this test, so it starts from an empty set and
    // empties it again at the end.
    Velmocommons::DocLanguages().Clear();
    ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
    ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    TSettlement settlement;
    settlement.Prop<"reason">().SetValue("Opłata");
    ASSERT_NE(settlement.GetTranslatedValues(), nullptr);
    EXPECT_EQ(settlement.GetTranslatedValues()->GetLinkColumn(), 2528);
    settlement.GetTranslatedValues()->CompleteValues();
    // CompleteValues has to come first, as the entry found here is used without a null check. 2683
    // is the reason column and 1 the language.
    settlement.GetTranslatedValues()->FindValue(2683, 1)->SetValue("Fee");
    // An empty entry left for language 0 would be returned as the reason, since GetReasonText
    // takes an entry it finds as it is.
    settlement.GetTranslatedValues()->RemoveEmptyValues();
    ASSERT_TRUE(Velmocommons::ActivateDocLang(1));
    EXPECT_EQ(settlement.GetReasonText(), "Fee");
    ASSERT_TRUE(Velmocommons::ActivateDocLang(0));
    EXPECT_EQ(settlement.GetReasonText(), "Opłata");
    Velmocommons::DocLanguages().Clear();
    // A light settlement has no translations list, so this also covers the null check; its reason
    // was never set.
    EXPECT_EQ(TSettlement(nullptr, 0, true).GetReasonText(), "");
}

TEST_F(InvoicePartsTest, NewItemOptions)
{
    TInvoiceItemOptions options;
    EXPECT_TRUE(options.Prop<"custom_procedure">().GetValue());
    EXPECT_TRUE(options.Prop<"custom_group">().GetValue());
    EXPECT_FALSE(options.Prop<"nmt_accompanying_document">().GetValue());
}

TEST_F(InvoicePartsTest, CustomFieldsOfAPrintout)
{
    TCustomFieldsList fields;
    // Most rows differ from a matching one in a single column, so a wrong line in the result
    // points at the filter that let it through.
    const struct
    {
        const char* name;
        const char* value;
        std::uint32_t category, position, language, kind;
        bool deleted;
    } rows[] = {
        {"KRS", "0000123456", 1, 2, 65535, 0, false}, {"", "tylko wartość", 1, 2, 0, 1, false},
        {"tylko nazwa", "", 1, 2, 0, 0, false},       {"", "", 1, 2, 0, 0, false},
        {"EN", "x", 1, 2, 1, 0, false},               {"kind 18", "x", 1, 2, 0, 18, false},
        {"before", "x", 1, 1, 0, 0, false},           {"other category", "x", 2, 2, 0, 0, false},
        {"deleted", "x", 1, 2, 0, 0, true},
    };
    for (const auto& r : rows) {
        TCustomField& field = *fields.AddNew();
        field.Prop<"name">().SetValue(r.name);
        field.Prop<"value">().SetValue(r.value);
        field.Prop<"category">().SetValue(r.category);
        field.Prop<"position">().SetValue(r.position);
        field.Prop<"language">().SetValue(r.language);
        field.Prop<"document_type">().SetValue(r.kind);
        field.SetDeleted(r.deleted);
    }
    // Asks for category 1, position 2, language 0 and document type 1. Language 65535 and document
    // type 0 match whatever is asked for, and a field with neither name nor value gives no line.
    EXPECT_EQ(CustomFieldLines(fields, 1, 2, 0, 1),
              (std::vector<std::string>{"KRS 0000123456", "tylko wartość", "tylko nazwa"}));
    // The row for type 18 stays out here because its language is 0; KRS comes again, as it holds
    // for both languages.
    EXPECT_EQ(CustomFieldLines(fields, 1, 2, 1, 18), (std::vector<std::string>{"KRS 0000123456", "EN x"}));
}

} // namespace
