// The smart list's rules without a window: typed texts by column type, the arrows', page keys' and Tab's
// targets, the check column, dictionaries and cell texts.
#include "client/listcontrols/smartlist/SmartListCellValues.h"
#include "client/listcontrols/smartlist/SmartListCheckRule.h"
#include "client/listcontrols/smartlist/SmartListNavigation.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Listcontrols;

TEST(SmartListNumbersTest, TypedTextsStoreByColumnType)
{
    TCellFormat integer{dtInt};
    EXPECT_EQ(TSmartListCellValues::ValueOfTyped(QStringLiteral("99999999999"), integer), std::nullopt);
    EXPECT_EQ(TSmartListCellValues::ValueOfTyped(QStringLiteral("12"), integer), QVariant(12));
    TCellFormat decimal{dtFloat, 1};
    EXPECT_EQ(TSmartListCellValues::ValueOfTyped(QStringLiteral("1,25"), decimal), QVariant(1.3));
    TCellFormat money{dtCurr, 2};
    EXPECT_EQ(
        TSmartListCellValues::ValueOfTyped(QStringLiteral("12.505"), money)->value<Velmocommons::Currency>(),
        Velmocommons::Currency::FromScaled(125100));
    EXPECT_EQ(TSmartListCellValues::ValueOfTyped(QStringLiteral("ała"), TCellFormat{dtStr}),
              QVariant(QStringLiteral("ała")));
}

// A grid of rows x columns; dates in dateColumns, cells in readOnly not editable.
class TTableGrid : public TSmartListGrid
{
public:
    TTableGrid(int items, int columns, std::set<int> dateColumns = {},
               std::set<std::pair<int, int>> readOnly = {})
        : FItems(items), FColumns(columns), FDates(std::move(dateColumns)), FReadOnly(std::move(readOnly))
    {
    }
    int ItemCount() const override { return FItems; }
    int ColumnCount() const override { return FColumns; }
    bool IsStepColumn(int column) const override { return !FDates.contains(column); }
    bool IsEditable(TSmartListCellPos cell) const override
    {
        return !FReadOnly.contains({cell.item, cell.column});
    }
    bool CanSelect(TSmartListCellPos cell) const override
    {
        return IsEditable(cell) && !FDates.contains(cell.column);
    }
    bool CanFocus(TSmartListCellPos) const override { return false; }

private:
    int FItems;
    int FColumns;
    std::set<int> FDates;
    std::set<std::pair<int, int>> FReadOnly;
};

TEST(SmartListNavigationTest, KeysLeadToTheirCells)
{
    const TTableGrid grid(25, 4, {1}, {{3, 2}});
    const TSmartListNavigation navigation(grid);
    const TGridExits none;
    struct TCase
    {
        const char* name;
        TSmartListCellPos from;
        TGridKey key;
        bool ctrl;
        TGridStep expected;
    };
    const auto move = [](int item, int column, bool scroll = true) {
        return TGridStep{TGridStep::Move, {item, column}, scroll};
    };
    const std::vector<TCase> cases = {
        {"right skips the date column", {0, 0}, TGridKey::Right, false, move(0, 2)},
        {"left skips the date column", {0, 2}, TGridKey::Left, false, move(0, 0)},
        {"right at the row's end", {0, 3}, TGridKey::Right, false, {}},
        {"down skips a read-only cell", {2, 2}, TGridKey::Down, false, move(4, 2)},
        {"down on the last item", {24, 0}, TGridKey::Down, false, {}},
        {"up on the first item", {0, 0}, TGridKey::Up, false, {}},
        {"page down from 20 by 10", {20, 0}, TGridKey::PageDown, false, move(24, 0)},
        {"page down from 5 by 10", {5, 0}, TGridKey::PageDown, false, move(15, 0)},
        {"ctrl page down", {5, 0}, TGridKey::PageDown, true, move(24, 0)},
        {"page up from 3", {3, 0}, TGridKey::PageUp, false, move(0, 0)},
        {"home", {4, 3}, TGridKey::Home, false, move(4, 0)},
        {"home on the first cell", {4, 0}, TGridKey::Home, false, {}},
        {"end", {4, 0}, TGridKey::End, false, move(4, 3)},
        {"ctrl end", {4, 0}, TGridKey::End, true, move(24, 3)},
        {"tab moves right without scrolling", {4, 0}, TGridKey::Tab, false, move(4, 2, false)},
        {"tab at the row's end", {4, 3}, TGridKey::Tab, false, move(5, 0)},
        {"tab on the last cell, no handlers", {24, 3}, TGridKey::Tab, false, {}},
        {"shift+tab moves left over the date", {4, 2}, TGridKey::Backtab, false, move(4, 0, false)},
        {"shift+tab at the row's start", {4, 0}, TGridKey::Backtab, false, move(3, 3)},
        {"shift+tab on the first cell leaves backwards", {0, 0}, TGridKey::Backtab, false,
         TGridStep{TGridStep::DefocusBackwards}},
        {"enter", {4, 0}, TGridKey::Enter, false, TGridStep{TGridStep::StartEditing, {4, 0}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(navigation.Step(c.from, c.key, c.ctrl, 10, none), c.expected);
    }
    // Page Down onto a read-only cell takes the next editable one to its left.
    EXPECT_EQ(navigation.Step({0, 2}, TGridKey::PageDown, false, 3, none), move(3, 0));
}

TEST(SmartListNavigationTest, TabOnTheLastCellAsksInOrder)
{
    const TTableGrid grid(2, 2);
    const TSmartListNavigation navigation(grid);
    const std::vector<std::pair<TGridExits, TGridStep::TKind>> cases = {
        {{true, true, true}, TGridStep::WantNewItem},
        {{false, true, true}, TGridStep::WantToExit},
        {{false, false, true}, TGridStep::Defocus},
        {{false, false, false}, TGridStep::None},
    };
    for (const auto& [exits, kind] : cases) {
        EXPECT_EQ(navigation.Step({1, 1}, TGridKey::Tab, false, 10, exits).kind, kind);
    }
    EXPECT_EQ(navigation.Step({0, 0}, TGridKey::Tab, true, 10, {false, true, false}).kind,
              TGridStep::WantToExit);
}

TEST(SmartListCheckRuleTest, HeaderFollowsTheRowsAndOneCheckClearsTheOthers)
{
    using Checks = std::vector<bool>;
    EXPECT_EQ(TSmartListCheckRule::HeaderCheckOf(Checks{}), THeaderCheck::Off);
    EXPECT_EQ(TSmartListCheckRule::HeaderCheckOf(Checks{false, false}), THeaderCheck::Off);
    EXPECT_EQ(TSmartListCheckRule::HeaderCheckOf(Checks{true, true}), THeaderCheck::On);
    EXPECT_EQ(TSmartListCheckRule::HeaderCheckOf(Checks{true, false}), THeaderCheck::Partial);

    const Checks checks{true, false, true, true};
    EXPECT_EQ(TSmartListCheckRule::RowsToUncheck(checks, 1, true, false), (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(TSmartListCheckRule::RowsToUncheck(checks, 1, true, true).empty());
    EXPECT_TRUE(TSmartListCheckRule::RowsToUncheck(checks, 0, false, false).empty());
}

TEST(SmartListDictionaryTest, BitSetCaptionsJoinTheKnownBits)
{
    TSmartListDictionary dictionary;
    dictionary.Add(1, "jeden");
    dictionary.Add(4, "cztery");
    EXPECT_EQ(dictionary.GetBitSetCaption(5), "jeden;cztery");
    EXPECT_EQ(dictionary.GetBitSetCaption(2), "");
    dictionary.Delete(1);
    EXPECT_EQ(dictionary.GetBitSetCaption(5), "cztery");
    EXPECT_EQ(dictionary.IndexOf(1), -1);
}

TEST(SmartListCellValuesTest, TextsByTypeAndMode)
{
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    TSmartListDictionary dictionary;
    dictionary.Add(7, "siedem");
    const Velmocommons::TDateTime march5 = 45356.5;
    struct TCase
    {
        QVariant value;
        TCellFormat format;
        QString expected;
    };
    const std::vector<TCase> cases = {
        {QStringLiteral("a\r\nb"), {dtStr}, QStringLiteral("a b")},
        {QStringLiteral("a\r\nb"), {dtText}, QStringLiteral("a\r\nb")},
        {true, {dtBool}, QStringLiteral("TAK")},
        {false, {dtBool}, QStringLiteral("NIE")},
        {true, {dtBool, 2, true}, QStringLiteral("true")},
        {7, {dtInt, 2, false, &dictionary}, QStringLiteral("siedem")},
        {8, {dtInt, 2, false, &dictionary}, QString()},
        {7, {dtInt, 2, true, &dictionary}, QStringLiteral("7")},
        {12345.5, {dtFloat, 2}, QStringLiteral("12\u00a0345,50")},
        {QVariant::fromValue(Velmocommons::Currency::FromScaled(12345)), {dtCurr, 2}, QStringLiteral("1,23")},
        {1234.5, {dtFloat, 2, true}, QStringLiteral("1234,5")},
        {march5, {dtDate, 2, true}, QStringLiteral("05.03.2024")},
        {0.0, {dtDate}, QString()},
        {march5, {dtDate}, QStringLiteral("05.03.2024")},
        {march5, {dtTime}, QStringLiteral("12:00")},
        {true, {dtCheck}, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(TSmartListCellValues::BuildValueStr(c.value, c.format, polish), c.expected);
    }
}

} // namespace
