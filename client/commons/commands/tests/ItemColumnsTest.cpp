// The column table of an items frame by tables: what a cell shows of its row and what a typed
// value does to it (taken, or refused with the row's value kept), the table's faults, and the
// shares of the width the shown columns get.
#include "client/commons/commands/ItemColumns.h"
#include "shared/datamodel/accounting/AccountingNoteRecord.h"
#include "shared/datamodel/vindication/ReminderRecord.h"

#include <gtest/gtest.h>

#include <charconv>

namespace {

using namespace Clientcommons;
using Gxdataspace::TAccountingNoteRecord;
using Gxdataspace::TReminderRecord;
using Velmocommons::Currency;
using Cells = TRowCells<TAccountingNoteRecord>;

// Whole units of money, or nothing for a text that is no whole number.
std::string UnitsText(Currency amount)
{
    // The division drops the part below a whole unit: 120000 at a scale of 10000 gives "12", and
    // so would 125000.
    return std::to_string(amount.Scaled() / Currency::Scale);
}

std::optional<Currency> ReadUnits(std::string_view text)
{
    std::int64_t units = 0;
    // The number is read from the start of the text up to the first character that does not fit,
    // without skipping leading spaces.
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), units);
    // Both tests are needed. An empty text sets the fault, while "3,5" reads 3 without one and is
    // refused only because reading stopped at the comma.
    if (fault != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return Currency::FromScaled(units * Currency::Scale);
}

std::string BalanceText(const TAccountingNoteRecord& record)
{
    return UnitsText(record.GetBalance());
}

// A title typed over the record's own only while it has none.
bool TakeNewTitle(TAccountingNoteRecord& record, const std::string& typed)
{
    // Refusing before anything is written is what keeps the row's own title, as the Take contract
    // asks.
    if (record.HasTitle())
        return false;
    record.Prop<"title">().SetValue(typed);
    return true;
}

// The same condition that TakeNewTitle tests, so the cell may be typed into exactly while the
// record would accept a title.
bool Untitled(const TAccountingNoteRecord& record)
{
    return !record.HasTitle();
}

// Unlike the cells' own reading of a typed value, this throws when the variant holds a number, so
// a cell of the wrong kind fails the test instead of passing as an empty text.
std::string TextOf(const TCellValue& value)
{
    return std::get<std::string>(value);
}

// Covers both directions of a property cell: a conversion that can refuse a text, and the plain
// text cell that changes nothing.
TEST(ItemColumns, APropertyCellShowsTheValueAndTakesWhatItsConversionReads)
{
    TAccountingNoteRecord record;
    record.Prop<"debit">().SetValue(Currency::FromScaled(120000));
    const TItemCell title = Cells::Text<"title">();
    const TItemCell debit = Cells::Property<"debit", &UnitsText, &ReadUnits>();
    EXPECT_EQ(title.Property, "title");
    EXPECT_EQ(debit.Property, "debit");
    EXPECT_EQ(TextOf(debit.Show(record)), "12");

    struct TCase
    {
        const char* typed;
        bool taken;
        // The scaled amount the record holds after this step, whether the text was taken or
        // refused.
        std::int64_t debitAfter;
    };
    // The cases share one record and run in order. "30" stores 30 * 10000 = 300000, and the two
    // refused texts after it must leave that amount standing until "-7" replaces it.
    const TCase cases[] = {
        {"30", true, 300000},
        // Refused: the record keeps its amount.
        {"3,5", false, 300000},
        {"", false, 300000},
        {"-7", true, -70000},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(debit.Take(record, TCellValue(std::string(c.typed))), c.taken) << c.typed;
        EXPECT_EQ(record.Prop<"debit">().GetValue().Scaled(), c.debitAfter) << c.typed;
    }
    // The outer spaces and the letters beyond ASCII must come back unchanged, so any trimming or
    // conversion on the way in or out would show here.
    EXPECT_TRUE(title.Take(record, TCellValue(std::string("  Czynsz – lokal "))));
    EXPECT_EQ(record.Prop<"title">().GetValue(), "  Czynsz – lokal ") << "taken as it is";
    EXPECT_EQ(TextOf(title.Show(record)), "  Czynsz – lokal ");
}

TEST(ItemColumns, ADateCellHoldsTheDateAsANumberAndRefusesAText)
{
    TReminderRecord record;
    const TItemCell date = TRowCells<TReminderRecord>::Date<"document_date">();
    ASSERT_TRUE(date.Take(record, TCellValue(45300.0)));
    EXPECT_EQ(record.Prop<"document_date">().GetValue(), 45300.0);
    // Variants are equal only when they hold the same alternative, so this also proves that the
    // cell gives a number and not a text.
    EXPECT_EQ(date.Show(record), TCellValue(45300.0));
    // A date cell takes only the number alternative; a text is refused without being parsed, even
    // when it reads like a date.
    EXPECT_FALSE(date.Take(record, TCellValue(std::string("2024-01-09"))));
    EXPECT_EQ(record.Prop<"document_date">().GetValue(), 45300.0) << "the date stays";
}

TEST(ItemColumns, ComputedAndTypedCellsGoThroughTheirFunctions)
{
    TAccountingNoteRecord record;
    record.Prop<"debit">().SetValue(Currency::FromScaled(50000));
    record.Prop<"credit">().SetValue(Currency::FromScaled(20000));
    const TItemCell balance = Cells::Computed<&BalanceText>();
    EXPECT_TRUE(balance.Property.empty());
    // A debit of 5 units less a credit of 2 leaves 3.
    EXPECT_EQ(TextOf(balance.Show(record)), "3");
    // With no Take function the cell is not typed into, and with no Typable there is no rule for
    // single rows.
    EXPECT_EQ(balance.Take, nullptr);
    EXPECT_EQ(balance.Typable, nullptr);

    // Showing and taking are independent functions: this cell shows the balance but writes the
    // title, so one Typed cell exercises both along with the row's own typing rule.
    const TItemCell title = Cells::Typed<&BalanceText, &TakeNewTitle, &Untitled>();
    EXPECT_TRUE(title.Typable(record));
    EXPECT_TRUE(title.Take(record, TCellValue(std::string("Kara umowna"))));
    EXPECT_FALSE(title.Typable(record)) << "a titled record's cell is read-only";
    // TakeNewTitle refuses by itself, so the first title survives even when a caller does not ask
    // Typable beforehand.
    EXPECT_FALSE(title.Take(record, TCellValue(std::string("Inny tytuł"))));
    EXPECT_EQ(record.Prop<"title">().GetValue(), "Kara umowna");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_EQ((Cells::Typed<&BalanceText, &TakeNewTitle>().Typable), nullptr) << "every row typable";
}

TEST(ItemColumns, ASoundTableHasNoFaultsAndEachFaultIsNamed)
{
    const TItemCell title = Cells::Text<"title">();
    const TItemCell balance = Cells::Computed<&BalanceText>();
    // One column each of the list's own, typed and shown-only kinds, with widths that together
    // make up the whole width, the most an absolute table may have.
    const TItemColumn sound[] = {
        {"", {}, TCellEditor::Check, 0.1},
        {"TITLE_COL", title, TCellEditor::Text, 0.6},
        {"BALANCE_COL", balance, TCellEditor::None, 0.3, TCellAlignment::Right},
    };
    EXPECT_TRUE(ItemColumnFaults(sound, false).empty());

    struct TCase
    {
        std::vector<TItemColumn> columns;
        bool relative;
        const char* fault;
    };
    // Each table breaks the rule its text names. The texts give the column's index from 0 and add
    // its caption in brackets only when it has one.
    const TCase cases[] = {
        {{}, false, "no columns"},
        {{{"TITLE_COL", title, TCellEditor::Text, 0}}, false, "column 0 (TITLE_COL): no width"},
        {{{"TITLE_COL", title, TCellEditor::Text, 0.7}, {"B", balance, TCellEditor::None, 0.4}},
         false,
         "the widths sum to more than the whole width"},
        {{{"", {}, TCellEditor::Check, 0.1}, {"", {}, TCellEditor::Check, 0.1}},
         false,
         "column 1: a second check column"},
        {{{"", title, TCellEditor::Check, 0.1}},
         false,
         "column 0: a column of the list's own shows and takes nothing of its row"},
        {{{"", balance, TCellEditor::Actions, 0.1}},
         false,
         "column 0: a column of the list's own shows and takes nothing of its row"},
        {{{"B", {}, TCellEditor::None, 0.5}}, false, "column 0 (B): shows nothing"},
        {{{"T", title, TCellEditor::None, 0.5}}, false, "column 0 (T): takes values nobody types"},
        {{{"B", balance, TCellEditor::Text, 0.5}}, false, "column 0 (B): loses what is typed"},
        {{{"B", balance, TCellEditor::None, 0.5, TCellAlignment::Left, "ErrorAmount"}},
         false,
         "column 0 (B): names a refusal of values it never takes"},
    };
    for (const TCase& c : cases) {
        const std::vector<std::string> faults = ItemColumnFaults(c.columns, c.relative);
        // Looks for the exact text among the faults, so a table may have others besides; a
        // reworded message must be changed here as well.
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << c.fault;
    }
    // Ratios may sum to anything.
    const TItemColumn ratios[] = {{"T", title, TCellEditor::Text, 0.65},
                                  {"B", balance, TCellEditor::None, 0.65}};
    // These widths sum to 1.3, which would be a fault if they were absolute shares.
    EXPECT_TRUE(ItemColumnFaults(ratios, true).empty());
}

TEST(ItemColumns, ShownColumnsTakeTheirSharesOrFillTheWidthInTheirRatio)
{
    const TItemCell balance = Cells::Computed<&BalanceText>();
    // Only the widths matter here, so the columns share one cell. All five sum to 1.15, which
    // makes scaling visible.
    const TItemColumn columns[] = {
        {"A", balance, TCellEditor::None, 0.05}, {"B", balance, TCellEditor::None, 0.65},
        {"C", balance, TCellEditor::None, 0.15}, {"D", balance, TCellEditor::None, 0.15},
        {"E", balance, TCellEditor::None, 0.15},
    };
    // Absolute widths are handed on unscaled, so they compare exactly; the scaled ones below go
    // through a division and are compared with a tolerance.
    EXPECT_EQ(ItemColumnShares(columns, 3, false), (std::vector<double>{0.05, 0.65, 0.15}));
    const std::vector<double> relative = ItemColumnShares(columns, 5, true);
    ASSERT_EQ(relative.size(), 5u);
    EXPECT_DOUBLE_EQ(relative[0], 0.05 / 1.15);
    EXPECT_DOUBLE_EQ(relative[1], 0.65 / 1.15);
    EXPECT_DOUBLE_EQ(relative[0] + relative[1] + relative[2] + relative[3] + relative[4], 1.0);
    EXPECT_EQ(ItemColumnShares(columns, 9, false).size(), 5u) << "no more than the table holds";
    // With no columns there is no sum to scale by, and the result is simply empty.
    EXPECT_TRUE(ItemColumnShares(columns, 0, true).empty());
    EXPECT_EQ(CheckColumnOf(columns), std::nullopt);
}

} // namespace
