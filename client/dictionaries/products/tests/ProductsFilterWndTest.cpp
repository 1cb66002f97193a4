// The products filter's choices (a line each, sorted and offered once whatever the letter case),
// the suppliers filter over a products result (a product with the lines Alfa and Beta stays for
// either and goes for Alfabet; one without a supplier goes while the filter is on; a typed text is
// looked for inside the cell; a preset supplier changes nothing it need not) and the products
// range frame's codes, by tables.
#include "client/dictionaries/products/ProductsFilterWnd.h"
#include "client/dictionaries/products/ProductsRangeFrame.h"
#include "client/dictionaries/products/SuppliersFilterWnd.h"
#include "client/listcontrols/filters/rules/ColumnFilters.h"
#include "client/listcontrols/filters/rules/ListFilter.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/fieldnames/FieldIds.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ProductsFilterTest {
namespace {

using Clientdictionaries::TProductsFilterWnd;
using Clientdictionaries::TProductsRangeFrame;
using Clientdictionaries::TSuppliersFilterFrame;
using Clientdictionaries::TSuppliersFilterWnd;

// Worked out from the field's name at compile time. The fixture uses it both as the column's
// symbol in the result and as the filter's column, and the two must agree for the filter to find
// its cells.
constexpr std::uint32_t SuppliersColumn = Fieldnames::ComputedFieldId<"product_suppliers">();

TEST(ProductsFilterWnd, EveryLineIsAChoiceOfferedOnceWhateverItsCase)
{
    const struct
    {
        const char* name;
        QStringList texts;
        QStringList choices;
    } cases[] = {
        {"two cells, one name in two cases",
         {QStringLiteral("Apple\r\nPear"), QStringLiteral("apple")},
         {QStringLiteral("Apple"), QStringLiteral("Pear")}},
        {"sorted without regard to case",
         {QStringLiteral("beta"), QStringLiteral("Alfa\nGamma")},
         {QStringLiteral("Alfa"), QStringLiteral("beta"), QStringLiteral("Gamma")}},
        {"Polish letters in their place",
         {QStringLiteral("Żak\nŁąka"), QStringLiteral("Lis"), QStringLiteral("Zet")},
         {QStringLiteral("Lis"), QStringLiteral("Łąka"), QStringLiteral("Zet"), QStringLiteral("Żak")}},
        {"empty cells only", {QString(), QString()}, {QString()}},
    };
    // Both kinds of line break divide a cell, and the names of all cells go into one list:
    // "Apple\r\nPear" with "apple" gives two choices, not three. Plain code point order would put
    // Łąka after Zet, so the third case needs a sort that knows the letters. Cells that are all
    // empty still give one empty choice.
    for (const auto& c : cases) {
        const QStringList choices = TProductsFilterWnd::LineChoices(c.texts);
        // An ASSERT, because the loop below indexes both lists by the same number.
        ASSERT_EQ(choices.size(), c.choices.size()) << c.name;
        for (qsizetype i = 0; i < choices.size(); ++i) {
            // Of names equal but for the case the sort keeps one, either.
            EXPECT_EQ(choices[i].toLower(), c.choices[i].toLower()) << c.name << " " << i;
        }
    }
}

TEST(ProductsFilterWnd, TheComboOffersTheSingleNames)
{
    TProductsFilterWnd filter;
    filter.SetValues({QStringLiteral("Alfa\r\nBeta"), QStringLiteral("alfa"), QStringLiteral("Gamma")});
    QStringList shown;
    for (int i = 0; i < filter.Combo()->count(); ++i) {
        // Lowered for the comparison, as either spelling of Alfa may be the one kept.
        shown.push_back(filter.Combo()->itemText(i).toLower());
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("alfa"), QStringLiteral("beta"), QStringLiteral("gamma")}));
}

// Puts the suppliers filter over a small result of three products, with the real column filters
// between them.
class SuppliersFilterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Symbols, aliases and types describe two columns, and the values follow row by row, so
        // six values make three records. The ids 1 to 3 match the positions that Shown gives.
        const std::vector<std::string> symbols{"2701", std::to_string(SuppliersColumn)};
        const std::vector<std::string> aliases{"id", "suppliers"};
        const std::vector<std::string> types{"3", "12"};
        // Alfa and Beta; Alfabet; no supplier.
        const std::vector<std::string> values{"1", "Alfa\r\nBeta", "2", "Alfabet", "3", ""};
        result.LoadFromLists(symbols, aliases, types, values);
        filters.AddColumnFilter(SuppliersColumn, Listcontrols::fvtText, Filter(), 0, &result);
        filters.Bind(result);
    }
    TSuppliersFilterWnd& Filter() { return *frame.GetFilterWnd(); }
    // Prepares the filters anew on each call, so that a choice changed since the last one counts.
    // Returns record positions from 1, not from 0.
    std::vector<int> Shown()
    {
        filters.Prepare();
        std::vector<int> shown;
        for (int i = 0; i < result.GetRecordCount(); ++i) {
            if (filters.IsShown(*result.GetRecord(i))) {
                shown.push_back(i + 1);
            }
        }
        return shown;
    }

    Datacore::TSelectResult result;
    Listcontrols::TColumnFilters filters;
    TSuppliersFilterFrame frame;
};

// A chosen name has to equal a whole line, whatever its case. Alfa therefore keeps product 1 and
// not product 2, whose line is Alfabet, and Beta matches on the second line of its cell.
TEST_F(SuppliersFilterTest, AChosenSupplierKeepsTheProductsWithALineOfIt)
{
    const struct
    {
        const char* supplier;
        std::vector<int> shown;
    } cases[] = {{"Beta", {1}}, {"Alfa", {1}}, {"alfa", {1}}, {"Alfabet", {2}}, {"Gamma", {}}};
    for (const auto& c : cases) {
        Filter().ShowSupplier(QString::fromUtf8(c.supplier));
        EXPECT_EQ(Shown(), c.shown) << c.supplier;
    }
    // Switching the filter off brings back product 3 too, which has no supplier and was gone for
    // every name above.
    Filter().SetActive(false);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));
}

TEST_F(SuppliersFilterTest, TheFrameOffersTheSingleNamesAndFreeTextLooksInside)
{
    QStringList offered;
    for (int i = 0; i < Filter().Combo()->count(); ++i) {
        offered.push_back(Filter().Combo()->itemText(i));
    }
    // The empty entry comes from the product without a supplier, and the two-line cell is offered
    // as two names.
    EXPECT_EQ(offered, (QStringList{QString(), QStringLiteral("Alfa"), QStringLiteral("Alfabet"),
                                    QStringLiteral("Beta")}));
    EXPECT_FALSE(Filter().Combo()->isEditable());

    Filter().SetFreeText(true);
    EXPECT_TRUE(Filter().Combo()->isEditable());
    Filter().SetActive(true);
    GuiTest::TypeText(Filter().Combo()->lineEdit(), QStringLiteral("alfa"));
    // The same text that keeps only product 1 as a choice keeps product 2 as well when typed,
    // because Alfabet contains it.
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2}));
}

TEST_F(SuppliersFilterTest, APresetSupplierIsShownWithoutTellingTheOwner)
{
    int told = 0;
    Filter().OnChange = [&told](Listcontrols::TListFilterBase&) { ++told; };
    // A name that no product has. It is still taken over and switches the filter on, which leaves
    // no product shown.
    Filter().ShowSupplier(QStringLiteral("Hurtownia Żak"));
    EXPECT_TRUE(Filter().IsActive());
    EXPECT_EQ(Filter().GetValue(0), QStringLiteral("Hurtownia Żak"));
    EXPECT_EQ(Shown(), std::vector<int>{});
    // Setting the same name again and then an empty one, which switches the filter off, must both
    // stay silent too.
    Filter().ShowSupplier(QStringLiteral("Hurtownia Żak"));
    Filter().ShowSupplier(QString());
    EXPECT_FALSE(Filter().IsActive());
    EXPECT_EQ(told, 0);
}

TEST(ProductsRangeFrame, CodesMapToItemsAndOnlyTheUsersChoiceIsAnnounced)
{
    GuiTest::UseClientLanguages(0);
    TProductsRangeFrame range;
    EXPECT_EQ(range.CBRange->count(), 3);
    int announced = 0;
    range.OnRangeChange = [&announced](TProductsRangeFrame&) { ++announced; };
    EXPECT_EQ(range.GetRange(), 1);
    // The cases run on one frame, so each starts from the one before. After 2 is set, the codes 0
    // and 4 are outside the range 1 to 3 and leave 2 in place.
    const struct
    {
        int set;
        int got;
    } cases[] = {{2, 2}, {0, 2}, {4, 2}, {3, 3}, {1, 1}};
    for (const auto& c : cases) {
        range.SetRange(c.set);
        EXPECT_EQ(range.GetRange(), c.got) << c.set;
    }
    EXPECT_EQ(announced, 0);
    // With no item selected the code is 0, which SetRange does not accept as a choice.
    range.CBRange->setCurrentIndex(-1);
    EXPECT_EQ(range.GetRange(), 0);
    range.CBRange->setCurrentIndex(2);
    // Qt sends activated only for the user's own choice, not for setCurrentIndex, so the test
    // sends it itself. Item 2 stands for code 3, and the count of 1 shows that the index changes
    // before it announced nothing.
    Q_EMIT range.CBRange->activated(2);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(range.GetRange(), 3);
    range.setEnabled(false);
    EXPECT_FALSE(range.CBRange->isEnabled());
}

} // namespace
} // namespace ProductsFilterTest
