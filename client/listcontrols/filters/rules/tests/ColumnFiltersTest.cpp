// The filter set of a list: groups 0, 1 and 2, inactive filters, binding after a load, removal,
// the operations on one column's filters, and the offered values of a column.
#include "client/listcontrols/filters/rules/ColumnFilters.h"
#include "client/listcontrols/filters/rules/ColumnValues.h"

#include "FakeFilter.h"

#include <gtest/gtest.h>

namespace {

using namespace Listcontrols;

// Three text columns 1, 2 and 3; one record "x", "x", "y".
std::unique_ptr<Datacore::TSelectResult> ThreeColumns()
{
    auto result = std::make_unique<Datacore::TSelectResult>();
    // Three cells over three columns make up the single record that the group cases read back with
    // GetRecord(0).
    result->LoadFromLists({"1", "2", "3"}, {"Jeden", "Dwa", "Trzy"}, {"10", "10", "10"}, {"x", "x", "y"});
    return result;
}

// One row of the group table: three filters on columns 1 to 3 share a group, and the record is
// shown or hidden as a whole.
struct TGroupCase
{
    const char* name;
    int group;
    // Which of the three filters are active, and which pass the record.
    bool active[3];
    // Set for inactive filters too, so that a case can show that their result is ignored.
    bool passes[3];
    bool shown;
};

// The cases with a filter switched off are built so that counting it would turn the outcome
// around. In the last one the first two filters would pass, which is one too many for "exactly",
// but the second is off and the record stays.
const TGroupCase GroupCases[] = {
    {"no active filter shows", 0, {false, false, false}, {false, false, false}, true},
    {"all: every one passes", 0, {true, true, true}, {true, true, true}, true},
    {"all: one fails", 0, {true, true, true}, {true, false, true}, false},
    {"all: the failing one is off", 0, {true, false, true}, {true, false, true}, true},
    {"any: one passes", 1, {true, true, true}, {false, false, true}, true},
    {"any: none passes", 1, {true, true, true}, {false, false, false}, false},
    {"exactly: one passes", 2, {true, true, true}, {false, true, false}, true},
    {"exactly: two pass", 2, {true, true, true}, {true, true, false}, false},
    {"exactly: none passes", 2, {true, true, true}, {false, false, false}, false},
    {"exactly: the second passing is off", 2, {true, false, true}, {true, true, false}, true},
};

class GroupTest : public testing::TestWithParam<TGroupCase>
{};

TEST_P(GroupTest, ShowsAsTheTableSays)
{
    const auto& c = GetParam();
    const auto result = ThreeColumns();
    // The windows are declared before the set that keeps their addresses, so the set is destroyed
    // first.
    TFakeFilter windows[3];
    TColumnFilters filters;
    for (int i = 0; i < 3; ++i) {
        windows[i].active = c.active[i];
        // Every cell of the record is "x" or "y": accept the cell's own value to pass it.
        const QString cell = QString::fromStdString(result->GetRecord(0)->GetField(i)->GetText());
        // "none" equals neither "x" nor "y", so it makes the filter fail on every column.
        windows[i].accepted = {c.passes[i] ? cell : QStringLiteral("none")};
        filters.AddColumnFilter(static_cast<std::uint32_t>(i + 1), fvtText, windows[i], c.group, result.get());
    }
    std::vector<Datacore::TSelectRecord*> visible;
    filters.FilterRecords(*result, visible);
    EXPECT_EQ(visible.size(), c.shown ? 1u : 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, GroupTest, testing::ValuesIn(GroupCases));

TEST(ColumnFiltersTest, ShownRecordsKeepTheResultOrder)
{
    const auto result = OneColumnResult(10, {"b", "a", "b", "c", "B"});
    TFakeFilter window;
    // Matches cells 0, 2 and 4, the last one being "B", because text is compared without regard to
    // case.
    window.accepted = {"b"};
    TColumnFilters filters;
    filters.AddColumnFilter(100, fvtText, window, fgAll, result.get());
    std::vector<Datacore::TSelectRecord*> visible;
    filters.FilterRecords(*result, visible);
    ASSERT_EQ(visible.size(), 3u);
    EXPECT_EQ(visible[0]->GetIndex(), 0);
    EXPECT_EQ(visible[1]->GetIndex(), 2);
    EXPECT_EQ(visible[2]->GetIndex(), 4);
}

// One value tried on the same three cells, either as a typed phrase or as a pick from a closed
// list. The two differ only for blank values: typed, they filter nothing; picked, they stand for
// the empty cell.
struct TBlankCase
{
    const char* name;
    const char* value;
    // A typed phrase (the text filters), else a value of a closed list.
    bool typed;
    std::size_t shown;
    // Whether the filter is named as the one that hides rows.
    bool narrowing;
};

// Cells "Anna Nowak", "Łukasz" and an empty one.
const TBlankCase BlankCases[] = {
    {"an empty phrase filters nothing", "", true, 3, false},
    {"a stray space filters nothing", " ", true, 3, false},
    {"tabs and a no-break space filter nothing", "\t\u00a0 ", true, 3, false},
    {"a phrase with a space filters", " nowak", true, 1, true},
    {"a phrase in another case filters", "ŁUK", true, 1, true},
    {"a closed list's empty value is a value", "", false, 1, true},
};

class BlankTest : public testing::TestWithParam<TBlankCase>
{};

// Checks the shown rows and the reported descriptions together, so that a filter which hides
// nothing is not named as narrowing the list. The phrase " nowak" finds "Anna Nowak" with its
// inner space, which shows that only wholly blank phrases are dropped and that spaces in others
// still count.
TEST_P(BlankTest, BlankPhrasesFilterNothing)
{
    const TBlankCase& c = GetParam();
    const auto result = OneColumnResult(10, {"Anna Nowak", "Łukasz", ""});
    TFakeFilter window;
    // The typed flag drives both settings in opposite directions, because the blank rule applies
    // to MatchText filters only.
    window.MatchText = c.typed;
    window.ClosedList = !c.typed;
    window.description = QStringLiteral("Nazwa:");
    window.accepted = {QString::fromUtf8(c.value)};
    TColumnFilters filters;
    filters.AddColumnFilter(100, fvtText, window, fgAll, result.get());
    std::vector<Datacore::TSelectRecord*> visible;
    filters.FilterRecords(*result, visible);
    EXPECT_EQ(visible.size(), c.shown) << c.name;
    EXPECT_EQ(filters.NarrowingDescriptions(),
              c.narrowing ? std::vector<QString>{QStringLiteral("Nazwa:")} : std::vector<QString>{})
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, BlankTest, testing::ValuesIn(BlankCases));

TEST(ColumnFiltersTest, BindReloadsAndDescribesAndNotifies)
{
    const auto result = OneColumnResult(10, {"a"}, "Miejscowość");
    TFakeFilter window;
    TColumnFilters filters;
    int changes = 0;
    filters.OnFiltersChanged = [&changes] { ++changes; };
    // No result is passed here, so the column index stays -1 until Bind looks the column up.
    auto& filter = filters.AddColumnFilter(100, fvtText, window, fgAll);
    EXPECT_EQ(filter.ColumnIndex, -1);
    EXPECT_EQ(window.ColumnFilter, &filter);
    filters.Bind(*result);
    EXPECT_EQ(filter.ColumnIndex, 0);
    EXPECT_EQ(window.reloads, 1);
    // The description is the column's caption with a colon added.
    EXPECT_EQ(window.description, QStringLiteral("Miejscowość:"));
    // Registration has put its own handler into OnChange; calling it directly stands for a change
    // made by the user and has to arrive at OnFiltersChanged.
    window.OnChange(window);
    EXPECT_EQ(changes, 1);

    // Values from another column; a missing column leaves the description as it was.
    int reloadedColumn = 0;
    // Records which column's values the set asks for, writing through a pointer to the local
    // above.
    struct TSpy : TFakeFilter
    {
        int* column;
        explicit TSpy(int* c) : column(c) {}
        void ReloadValues(const Datacore::TSelectResult&, std::uint32_t id) override { *column = static_cast<int>(id); }
    } spy(&reloadedColumn);
    auto& sourced = filters.AddColumnFilter(555, fvtText, spy, fgAll);
    // Column 555 is not in the result but its source column 100 is. Binding therefore still
    // reloads the values from 100, while the index stays -1 and the description is left alone.
    sourced.SourceColumn = 100;
    spy.description = QStringLiteral("Opis filtra:");
    filters.Bind(*result);
    EXPECT_EQ(reloadedColumn, 100);
    EXPECT_EQ(sourced.ColumnIndex, -1);
    EXPECT_EQ(spy.description, QStringLiteral("Opis filtra:"));
    filters.RemoveColumnFilter(555);

    filters.RemoveColumnFilter(100);
    EXPECT_EQ(filters.Count(), 0);
    // A window that outlives its registration must keep neither a handler nor a pointer that leads
    // back to the removed record.
    EXPECT_FALSE(window.OnChange);
    EXPECT_EQ(window.ColumnFilter, nullptr);
}

TEST(ColumnFiltersTest, ColumnOperationsReachEveryFilterOfTheColumn)
{
    TFakeFilter first, second, other;
    // All three start switched off, so an active one below can only come from SetColumnFilter.
    first.active = second.active = other.active = false;
    TColumnFilters filters;
    filters.AddColumnFilter(7, fvtText, first, fgAll);
    filters.AddColumnFilter(7, fvtText, second, fgAll);
    filters.AddColumnFilter(8, fvtText, other, fgAll);

    // Two filters on column 7 must both take the value and become active, while the one on column
    // 8 shows that other columns are not touched.
    filters.SetColumnFilter(7, QStringLiteral("Żółw"), true);
    EXPECT_TRUE(first.active && second.active);
    EXPECT_EQ(second.accepted, QStringList{QStringLiteral("Żółw")});
    EXPECT_FALSE(other.active);

    filters.SetColumnFilterLocked(7, true);
    EXPECT_TRUE(first.Locked && second.Locked);
    EXPECT_FALSE(other.Locked);

    // The two filters locked just above are expected to be switched off as well. Clearing the
    // values is a separate step.
    filters.DeactivateFilters();
    EXPECT_FALSE(first.active || second.active || other.active);
    filters.ClearFilterValues();
    EXPECT_TRUE(second.accepted.isEmpty());
    EXPECT_EQ(filters.FindColumnFilter(8)->Window, &other);
    EXPECT_EQ(filters.FindColumnFilter(9), nullptr);
}

TEST(ColumnFiltersTest, OwnedWindowIsFreedWithItsRecord)
{
    // Counts destructions through a pointer, because the counter has to be readable after the
    // windows are gone.
    struct TCounted : TFakeFilter
    {
        int* deaths;
        explicit TCounted(int* d) : deaths(d) {}
        ~TCounted() override { ++*deaths; }
    };
    int deaths = 0;
    {
        // The inner scope ends the set's life. Removing column 1 frees its window at once, giving
        // 1, and the end of the scope frees the other, giving 2.
        TColumnFilters filters;
        filters.AddOwnedFilter(1, fvtText, std::make_unique<TCounted>(&deaths), fgAll);
        filters.AddOwnedFilter(2, fvtText, std::make_unique<TCounted>(&deaths), fgAll);
        EXPECT_TRUE(filters.OwnsWindow(filters.FindColumnFilter(1)));
        filters.RemoveColumnFilter(1);
        EXPECT_EQ(deaths, 1);
    }
    EXPECT_EQ(deaths, 2);
}

TEST(ColumnValuesTest, DistinctInPolishOrderInTheCaseOfOneCell)
{
    const auto result = OneColumnResult(10, {"Żaba", "łąka", "Łąka", "", "Ala", "zebra", "lis"});
    TFakeFilter window;
    TColumnFilters filters;
    // Registration sets the window's ColumnFilter, without which CollectColumnValues would return
    // an empty list.
    filters.AddColumnFilter(100, fvtText, window, fgAll, result.get());
    QStringList list;
    window.CollectColumnValues(*result, 100, list);
    // One empty entry first; "łąka" once; ł after l, ż after z.
    ASSERT_EQ(list.size(), 6);
    EXPECT_EQ(list[0], QString());
    EXPECT_EQ(list[1], QStringLiteral("Ala"));
    EXPECT_EQ(list[2], QStringLiteral("lis"));
    // Lower-cased before comparing, since the test does not fix whether "łąka" or "Łąka" is the
    // spelling that is kept. Sorting by code points would put this entry after "zebra".
    EXPECT_EQ(list[3].toLower(), QStringLiteral("łąka"));
    EXPECT_EQ(list[4], QStringLiteral("zebra"));
    EXPECT_EQ(list[5], QStringLiteral("Żaba"));
}

TEST(ColumnValuesTest, DateColumnOffersStoredTextsAndMissingColumnNothing)
{
    // The repeated date is offered once, and the earlier date comes first although it is stored
    // second.
    const auto result = OneColumnResult(8, {"2024-05-15", "2023-01-02", "2024-05-15"});
    EXPECT_EQ(DistinctColumnValues(*result, 100, fvtText, TStoredCellTexts::Instance()),
              (QStringList{QStringLiteral("2023-01-02"), QStringLiteral("2024-05-15")}));
    EXPECT_TRUE(DistinctColumnValues(*result, 5, fvtText, TStoredCellTexts::Instance()).isEmpty());
    // Stored values are trimmed.
    const auto numbers = OneColumnResult(2, {" 12 ", "7"});
    // "12" is expected before "7", so the offered values are not ordered by numeric size even for
    // an integer filter.
    EXPECT_EQ(DistinctColumnValues(*numbers, 100, fvtInteger, TStoredCellTexts::Instance()),
              (QStringList{QStringLiteral("12"), QStringLiteral("7")}));
    TFakeFilter unregistered;
    // The old entry proves that the list is emptied even when the filter has no record to read its
    // type from.
    QStringList list{QStringLiteral("old")};
    unregistered.CollectColumnValues(*result, 100, list);
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
