// The window rules without widgets: the value filter's choice, the picker's placement and the
// search of shown rows.
#include "client/listcontrols/filters/rules/CellTexts.h"
#include "client/listcontrols/filters/rules/ListSearch.h"
#include "client/listcontrols/filters/rules/PickerPlacement.h"
#include "client/listcontrols/filters/rules/ValueChoice.h"

#include "FakeFilter.h"

#include <gtest/gtest.h>

namespace {

using namespace Listcontrols;

TEST(ValueChoiceTest, ActiveChoiceSurvivesAReloadByBeingAppended)
{
    TValueChoice choice;
    choice.SetValues({QStringLiteral("Gdańsk"), QStringLiteral("Łódź")}, false);
    EXPECT_EQ(choice.Selected(), 0) << "list mode chooses the first";
    choice.Select(1);
    // The second argument, true, marks the filter as active. Łódź, chosen at index 1, is missing
    // from the new list, so it is appended at index 2 and stays chosen. The call returns true
    // here, and false in the next test, where nothing has to be appended.
    EXPECT_TRUE(choice.SetValues({QStringLiteral("Kraków"), QStringLiteral("Gdańsk")}, true));
    EXPECT_EQ(choice.Items(), (QStringList{QStringLiteral("Kraków"), QStringLiteral("Gdańsk"), QStringLiteral("Łódź")}));
    EXPECT_EQ(choice.Value(), QStringLiteral("Łódź"));
}

TEST(ValueChoiceTest, InactiveReloadChoosesTheFirstAndTextEntryNothing)
{
    TValueChoice choice;
    choice.SetValues({QStringLiteral("a"), QStringLiteral("b")}, false);
    choice.Select(1);
    // The chosen b is still offered, yet an inactive filter starts over at the first value, c.
    EXPECT_FALSE(choice.SetValues({QStringLiteral("c"), QStringLiteral("b")}, false));
    EXPECT_EQ(choice.Value(), QStringLiteral("c"));

    TValueChoice typed;
    typed.SetTextEntry(true);
    typed.SetValues({QStringLiteral("a")}, false);
    // In text entry a fill chooses no item: the index stays -1 and Value comes from the entered
    // text.
    EXPECT_EQ(typed.Selected(), -1);
    typed.SetEnteredText(QStringLiteral("ab"));
    EXPECT_EQ(typed.Value(), QStringLiteral("ab"));
    EXPECT_FALSE(typed.SetValues({QStringLiteral("b")}, true));
    EXPECT_EQ(typed.Value(), QStringLiteral("ab")) << "the typed phrase outlives a reload";
    typed.Select(-1);
    EXPECT_EQ(typed.Value(), QString()) << "clearing the value clears the phrase";
}

TEST(ValueChoiceTest, SelectValueIsCaseSensitive)
{
    TValueChoice choice;
    choice.SetValues({QStringLiteral("Łódź")}, false);
    // The spelling differs in case, so łódź counts as a new value and is appended at index 1; the
    // exact spelling is then found at index 0.
    choice.SelectValue(QStringLiteral("łódź"));
    EXPECT_EQ(choice.Items().size(), 2);
    EXPECT_EQ(choice.Selected(), 1);
    choice.SelectValue(QStringLiteral("Łódź"));
    EXPECT_EQ(choice.Selected(), 0);
}

struct TPlaceCase
{
    const char* name;
    // The wished top-left corner of the picker, directly under the button.
    QPoint below;
    QPoint expected;
};

// A 300 x 200 picker under a 13 x 13 button, screen area 0,0 to 1280 x 800 (offset 10 in y).
const TPlaceCase PlaceCases[] = {
    {"room below and right", {100, 100}, {100, 100}},
    {"right edge: right edges line up", {1200, 100}, {913, 100}},
    {"bottom edge: above the button", {100, 700}, {100, 487}},
    {"bottom-right corner", {1200, 700}, {913, 487}},
    {"above the area: clamped", {100, -40}, {100, 10}},
};

class PlaceTest : public testing::TestWithParam<TPlaceCase>
{};

TEST_P(PlaceTest, StaysOnTheAvailableArea)
{
    const auto& c = GetParam();
    // At x 1200 the picker would end at 1500, past 1280, so its right edge meets the button's:
    // 1200 + 13 - 300 = 913. At y 700 it would end at 900, past 810, so it goes above the button:
    // 700 - 13 - 200 = 487. A y of -40 is raised to the area's top, 10.
    EXPECT_EQ(PlacePicker(c.below, QSize(13, 13), QSize(300, 200), QRect(0, 10, 1280, 800)), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceTest, testing::ValuesIn(PlaceCases));

// The shown rows are the records at the given indexes; selecting one remembers it.
class TFakeTarget : public TSearchTarget
{
public:
    // Not owned; the test keeps the result alive while the target is in use.
    const Datacore::TSelectResult* result = nullptr;
    // The place in this list is the position the search works with, the number stored there is the
    // record's index.
    std::vector<int> shown;
    // A position in shown, not a record index; -1 means that no row is selected.
    int selected = -1;

    const Datacore::TSelectResult* SearchedResult() const override { return result; }
    int VisibleRowCount() const override { return static_cast<int>(shown.size()); }
    const Datacore::TSelectRecord* VisibleRow(int position) const override
    {
        // There is no range check: result must be set and position must lie below VisibleRowCount.
        return result->GetRecord(shown[static_cast<std::size_t>(position)]);
    }
    int FirstSelectedPosition() const override { return selected; }
    void SelectVisibleRow(int position) override { selected = position; }
    const TCellTexts& SearchedCellTexts() const override { return TStoredCellTexts::Instance(); }
};

class TFakeQuery : public TSearchQuery
{
public:
    std::uint32_t column = 2;
    QString phrase;
    std::uint32_t GetColumn() const override { return column; }
    QString GetPhrase() const override { return phrase; }
};

std::unique_ptr<Datacore::TSelectResult> Customers()
{
    auto result = std::make_unique<Datacore::TSelectResult>();
    // The lists are symbols, captions, types and then the cells row by row, so 20 cells over 5
    // columns make 4 records. Symbol 2 stands there twice with the same caption and cells, which
    // the test of the offered columns relies on.
    result->LoadFromLists({"1", "2", "3", "2", "4"}, {"Id", "Nazwa", "Miasto", "Nazwa", "Saldo"},
                          {"2", "6", "10", "6", "5"},
                          {"1", "Łódź Handel", "Łódź", "Łódź Handel", "1.00",   //
                           "2", "Kraków Sp.", "Kraków", "Kraków Sp.", "2.00",   //
                           "3", "ŁÓDZKI dom", "Łódź", "ŁÓDZKI dom", "3.00",     //
                           "4", "Gdańsk", "Gdańsk", "Gdańsk", "4.00"});
    return result;
}

TEST(ListSearchTest, FindsShownRowsInOrderIgnoringCase)
{
    const auto result = Customers();
    TFakeTarget target;
    target.result = result.get();
    // The records are shown backwards: Gdańsk, ŁÓDZKI dom, Kraków Sp., Łódź Handel. The phrase
    // therefore matches at positions 1 and 3.
    target.shown = {3, 2, 1, 0};
    TFakeQuery query;
    query.phrase = QStringLiteral("łód");
    TListSearch search;
    search.ResultFrame = &target;
    search.SearchPanel = &query;

    EXPECT_TRUE(search.FindFirst());
    EXPECT_EQ(target.selected, 1) << "ŁÓDZKI dom is shown second";
    EXPECT_TRUE(search.FindNext());
    EXPECT_EQ(target.selected, 3);
    // Position 3 is the last shown row. The search does not wrap round to position 1, and a failed
    // search leaves the selection where it was.
    EXPECT_FALSE(search.FindNext());
    EXPECT_EQ(target.selected, 3);

    query.phrase.clear();
    EXPECT_FALSE(search.FindFirst()) << "an empty phrase matches nothing";
    query.phrase = QStringLiteral("x");
    // The result has no column with symbol 0 or 99, and the search answers false for both.
    query.column = 0;
    EXPECT_FALSE(search.FindFirst());
    query.column = 99;
    EXPECT_FALSE(search.FindFirst());
    // Without a panel there is neither a phrase nor a column to read, which also counts as no
    // match.
    search.SearchPanel = nullptr;
    EXPECT_FALSE(search.FindFirst());
}

TEST(ListSearchTest, OffersTextColumnsOnceAndNoHiddenOnes)
{
    const auto result = Customers();
    // Id and Saldo, of types 2 and 5, are not offered. Hiding symbol 3 removes Miasto, and the
    // repeated symbol 2 counts once, so Nazwa alone is left. With nothing hidden Miasto comes back
    // and makes two.
    const auto columns = SearchableColumns(*result, {3});
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(columns[0].Id, 2u);
    EXPECT_EQ(columns[0].Caption, QStringLiteral("Nazwa"));
    EXPECT_EQ(SearchableColumns(*result, {}).size(), 2u);
    EXPECT_TRUE(SearchableColumns(*OneColumnResult(2, {"1"}), {}).empty());
}

} // namespace
