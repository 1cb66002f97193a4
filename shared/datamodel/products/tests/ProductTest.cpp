/*
 * Exercises a product's columns, change handlers, price recalculation, localized texts, duplicate
 * matching, price list updates and dictionary copies. The tests fill objects through Prop and read
 * the stored values back, so what a change handler does to a value shows at once. Expected amounts
 * are written as decimal text and go through Money, which keeps the comparisons exact. The
 * localization test also changes the shared document languages, so it clears them before and after
 * its own steps.
 */
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/NewMeansOfTransport.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/ProductToSupplierAssignment.h"
#include "shared/datamodel/products/ProductsList.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;
using Velmocommons::Currency;

namespace {

// Parses the text through a currency property, so an expected amount such as 12.306 never passes
// through a double. The holder is declared first because the property is built on a reference to
// it; the amount is returned by value and outlives both.
Currency Money(const char* text)
{
    Datacore::TBasicDataObject holder(0);
    Datacore::TCurrencyProperty value(holder, {}, 1);
    value.SetAsString(text);
    return value.GetValue();
}

class ProductTest : public ::testing::Test
{
protected:
    // Runs once before the suite's first test, so all tests share one registration.
    static void SetUpTestSuite() { RegisterDataModel(); }
};

TEST_F(ProductTest, OwnedListsAndTranslatableColumns)
{
    TProduct product;
    ASSERT_NE(product.GetSuppliers(), nullptr);
    EXPECT_EQ(product.GetSuppliers()->GetLinkColumn(), 2283);
    EXPECT_EQ(product.GetNewMeansOfTransport()->GetQuery().GetQueryId(), 129u);
    const TTranslatedValuesList& texts = *product.GetTranslatedValues();
    EXPECT_EQ(texts.GetLinkColumn(), 2528);
    EXPECT_EQ(texts.GetParentTypeColumn(), 2529u);
    ASSERT_EQ(texts.GetColumnCount(), 3);
    EXPECT_EQ(texts.GetColumnId(0), 462u);
    EXPECT_EQ(texts.GetColumnId(2), 464u);
    // A product is active from the start, without any column having been set.
    EXPECT_TRUE(product.Prop<"active">().GetValue());
    EXPECT_EQ(product.FindProperty(470)->GetSinceVersion(), "GX191ORV11");
    EXPECT_EQ(product.FindProperty(470)->GetUntilVersion(), "");

    TProductToSupplierAssignment assignment;
    ASSERT_NE(assignment.GetParty(), nullptr);
    EXPECT_TRUE(assignment.GetParty()->IsReferential());
    EXPECT_EQ(assignment.GetParty()->GetLinkColumn(), 2282);

    // The third argument makes the product light: it creates no sub-objects, so code that takes
    // products of both sorts can't count on the owned lists.
    TProduct light(nullptr, 0, true);
    EXPECT_EQ(light.GetSubObjectCount(), 0);
}

TEST_F(ProductTest, ChangeHandlers)
{
    TProduct product;
    // A discount is a fraction held within 0 to 1: -1 is stored as 0, 2 as 1, and 0.25 stays as
    // given.
    const std::pair<double, double> discounts[] = {{-1, 0}, {2, 1}, {0.25, 0.25}};
    for (const auto& [given, stored] : discounts) {
        product.Prop<"discount">().SetValue(given);
        EXPECT_EQ(product.Prop<"discount">().GetValue(), stored);
    }
    // The exact rates -1, -2 and -3 are kept, while other negative rates such as -5 and -0.5
    // become 0. A plain lower limit of 0 would lose the three kept values.
    const std::pair<double, double> rates[] = {{-5, 0}, {-2, -2}, {-1, -1}, {-3, -3}, {23, 23}, {-0.5, 0}};
    for (const auto& [given, stored] : rates) {
        product.Prop<"tax_rate">().SetValue(given);
        EXPECT_EQ(product.Prop<"tax_rate">().GetValue(), stored) << given;
    }
}

// One recalculation: the five inputs and both prices expected afterwards. The price that leads is
// expected back unchanged.
struct TPriceCase
{
    // With 1 the net price leads and the gross price is derived, with 2 the other way round; 0 and
    // 3 leave both prices as they are.
    unsigned calcBy;
    const char* net;
    const char* gross;
    // In percent; the negative rates used here add no tax, so net and gross come out equal.
    double rate;
    // Decimals of the derived price, where 0 gives 2.
    unsigned resolution;
    const char* expectedNet;
    const char* expectedGross;
};

TEST_F(ProductTest, RecalculateDependentPrice)
{
    // Traced by hand: 10.005 * 1.23 = 12.30615, which is 12.306 at 3 decimals; 10 / 1.08 =
    // 9.259..., which is 9.26 at 2. The gross price of 5 in the last two rows doesn't fit a net
    // price of 100 at 23 percent, so any recalculation there would show.
    const TPriceCase cases[] = {
        {1, "100", "0", 23, 0, "100", "123"},
        {1, "100", "0", -2, 0, "100", "100"},
        {1, "10.005", "0", 23, 3, "10.005", "12.306"},
        {2, "0", "123", 23, 0, "100", "123"},
        {2, "0", "10", 8, 2, "9.26", "10"},
        {2, "0", "50", -1, 0, "50", "50"},
        {0, "100", "5", 23, 0, "100", "5"},
        {3, "100", "5", 23, 0, "100", "5"},
    };
    for (const TPriceCase& c : cases) {
        TProduct product;
        product.Prop<"calc_by">().SetValue(c.calcBy);
        product.Prop<"net_price">().SetValue(Money(c.net));
        product.Prop<"gross_price">().SetValue(Money(c.gross));
        product.Prop<"tax_rate">().SetValue(c.rate);
        product.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(c.resolution));
        // Comes after all the setters because the result depends on the leading price, the rate
        // and the resolution together.
        product.RecalculateDependentPrice();
        EXPECT_EQ(product.Prop<"net_price">().GetValue(), Money(c.expectedNet)) << c.calcBy << " " << c.net;
        EXPECT_EQ(product.Prop<"gross_price">().GetValue(), Money(c.expectedGross))
            << c.calcBy << " " << c.gross;
    }
}

TEST_F(ProductTest, LocalizedTextsFollowTheDocumentLanguage)
{
    Velmocommons::InitGUITransl();
    // The language list is shared state, so the test starts from an empty one whatever ran before
    // it.
    Velmocommons::DocLanguages().Clear();
    ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
    ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    TProduct product;
    product.Prop<"name">().SetValue("Młotek");
    product.Prop<"unit_type">().SetValue("szt.");
    product.Prop<"symbol">().SetValue("M1");
    TTranslatedValuesList& texts = *product.GetTranslatedValues();
    // Creates the missing value for each translatable column and language. Without it FindValue
    // would have nothing to return for the name in language 1, and the next line would write
    // through null.
    texts.CompleteValues();
    texts.FindValue(462, 1)->SetValue("Hammer");
    ASSERT_TRUE(Velmocommons::ActivateDocLang(1));
    EXPECT_EQ(product.GetLocalizedName(), "Hammer");
    // An empty translation is still the answer.
    EXPECT_EQ(product.GetLocalizedUnitType(), "");
    // Takes the blank unit type out, so the lookup in language 1 finds no value and falls back to
    // the product's own "szt.". The symbol falls back to "M1" in the same way.
    texts.RemoveEmptyValues();
    EXPECT_EQ(product.GetLocalizedUnitType(), "szt.");
    EXPECT_EQ(product.GetLocalizedSymbol(), "M1");
    // No text was entered for language 0, so the product's own name answers again.
    ASSERT_TRUE(Velmocommons::ActivateDocLang(0));
    EXPECT_EQ(product.GetLocalizedName(), "Młotek");
    // A light product has no translated values list, so the name has to come from its own column
    // without touching that list.
    TProduct light(nullptr, 0, true);
    light.Prop<"name">().SetValue("Gwóźdź");
    EXPECT_EQ(light.GetLocalizedName(), "Gwóźdź");
    Velmocommons::DocLanguages().Clear();
}

TEST_F(ProductTest, DuplicatesAndOrder)
{
    struct TCase
    {
        const char* nameA;
        const char* fiscalA;
        const char* nameB;
        const char* fiscalB;
        bool same;
    };
    // Two products are duplicates when their names match or their fiscal names match, both without
    // regard to case, Polish letters included. Blank fiscal names don't count as a match: the
    // fourth case has the same two spaces on both sides and is still no duplicate.
    const TCase cases[] = {
        {"Śruba M8", "", "śruba m8", "", true},
        {"Śruba", "", "Wkręt", "", false},
        {"Śruba", "ŚRUBA FISK", "Wkręt", "śruba fisk", true},
        {"Śruba", "  ", "Wkręt", "  ", false},
        {"Śruba", "X", "Wkręt", "", false},
    };
    for (const TCase& c : cases) {
        TProduct a, b;
        a.Prop<"name">().SetValue(c.nameA);
        a.Prop<"fiscal_name">().SetValue(c.fiscalA);
        b.Prop<"name">().SetValue(c.nameB);
        b.Prop<"fiscal_name">().SetValue(c.fiscalB);
        EXPECT_EQ(a.IsDuplicateOf(b), c.same) << c.nameA << " / " << c.nameB;
    }
    TProduct a, b;
    a.Prop<"name">().SetValue("Żarówka");
    b.Prop<"name">().SetValue("zawias");
    EXPECT_GT(a.CompareByColumn(b, 462), 0);
    a.Prop<"fiscal_name">().SetValue("ćma");
    b.Prop<"fiscal_name">().SetValue("dach");
    // In Polish order ć stands between c and d. A comparison of UTF-8 bytes would put "ćma" after
    // "dach", so this case tells the two orders apart.
    EXPECT_LT(a.CompareByColumn(b, 472), 0);
    // Neither product has a value in this column, and two empty values compare as equal.
    EXPECT_EQ(a.CompareByColumn(b, 463), 0);
    EXPECT_FALSE(a.HasName() && !b.HasName());
    // A name made of blanks only counts as no name.
    b.Prop<"name">().SetValue(" ");
    EXPECT_FALSE(b.HasName());
}

TEST_F(ProductTest, ApplyPriceList)
{
    TPriceList priceList;
    // The deleted item stands first and has a matching name, so an update that ignored the mark
    // would give the hammer a net price of 1 instead of 9.99.
    TPriceListItem* deleted = priceList.GetItems()->AddNew();
    deleted->GetProduct()->Prop<"name">().SetValue("młotek");
    deleted->Prop<"net_price">().SetValue(Money("1"));
    deleted->SetDeleted(true);
    TPriceListItem* item = priceList.GetItems()->AddNew();
    // Names match without regard to case or surrounding blanks: "  młotek " finds "MŁOTEK".
    item->GetProduct()->Prop<"name">().SetValue("  młotek ");
    item->Prop<"net_price">().SetValue(Money("9.99"));
    item->Prop<"gross_price">().SetValue(Money("12.29"));
    item->Prop<"calc_by">().SetValue(2);
    item->Prop<"price_resolution">().SetValue(3);
    EXPECT_TRUE(item->GetProduct()->IsReferential());

    TProductsList products;
    TProduct* hammer = products.AddNew();
    hammer->Prop<"name">().SetValue("MŁOTEK");
    // The price list has no item for the saw, so its price of 5 and its calc_by of 0 must survive
    // the update.
    TProduct* saw = products.AddNew();
    saw->Prop<"name">().SetValue("Piła");
    saw->Prop<"net_price">().SetValue(Money("5"));
    // The matching product takes over both prices, calc_by and the resolution just as the item
    // holds them.
    products.ApplyPriceList(priceList);
    EXPECT_EQ(hammer->Prop<"net_price">().GetValue(), Money("9.99"));
    EXPECT_EQ(hammer->Prop<"gross_price">().GetValue(), Money("12.29"));
    EXPECT_EQ(hammer->Prop<"calc_by">().GetValue(), 2u);
    EXPECT_EQ(hammer->Prop<"price_resolution">().GetValue(), 3);
    EXPECT_EQ(saw->Prop<"net_price">().GetValue(), Money("5"));
    EXPECT_EQ(saw->Prop<"calc_by">().GetValue(), 0u);
}

TEST_F(ProductTest, CopyFromDictionaryProduct)
{
    TProduct dictionary;
    dictionary.SetId(77);
    dictionary.Prop<"name">().SetValue("Klej");
    dictionary.Prop<"tax_rate">().SetValue(8);
    // The value for language 1 must exist before FindValue can hand it out for writing.
    dictionary.GetTranslatedValues()->CompleteValues();
    dictionary.GetTranslatedValues()->FindValue(462, 1)->SetValue("Glue");
    TProduct copy;
    copy.CopyFromDictionaryProduct(dictionary);
    // The copy keeps an id of its own, still 0, and remembers its source only through
    // dictionary_ref, which receives the 77.
    EXPECT_EQ(copy.GetId(), 0u);
    EXPECT_EQ(copy.Prop<"name">().GetValue(), "Klej");
    EXPECT_EQ(copy.Prop<"tax_rate">().GetValue(), 8);
    EXPECT_EQ(copy.Prop<"dictionary_ref">().GetValue(), 77u);
    // The translations come along with the columns and are found in the copy's own list.
    const TTranslatedValue* english = copy.GetTranslatedValues()->FindValue(462, 1);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->GetValue(), "Glue");
}

} // namespace
