// An items frame's declaration by tables: the faults of a declaration, and which row buttons the
// rows enable, for checked rows and for the selected one.
#include "client/commons/commands/ItemsFrameSpec.h"
#include "shared/datamodel/accounting/AccountingNoteRecord.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Clientcommons;
using Cells = TRowCells<Gxdataspace::TAccountingNoteRecord>;
using K = TItemButtonKind;

// The check column takes index 0 and the title index 1, which Sound() relies on for its first cell
// and sort column. A declaration only refers to its tables, so they must outlive it.
const TItemColumn Columns[] = {
    {"", {}, TCellEditor::Check, 0.1},
    {"TITLE_COL", Cells::Text<"title">(), TCellEditor::Text, 0.9},
};
// Without the check column the title moves to index 0, so a declaration that uses this table must
// move its first cell and sort column too.
const TItemColumn Unchecked[] = {{"TITLE_COL", Cells::Text<"title">(), TCellEditor::Text, 1}};
const TItemButton Buttons[] = {{K::Pick, "BInventory"}, {K::Add},           {K::Stretch},
                               {K::Up, "BUp"},          {K::Down, "BDown"}, {K::Delete, "BDelete"},
                               {K::Sort, "BSort"}};

// The starting point that each fault case changes. Rows stays at its default, the checked rows,
// which is why the table needs a check column.
TItemsFrameSpec Sound()
{
    return {.Name = "RecordsFrame",
            .Section = "RECORDSFRAME",
            .RowType = Gxdataspace::TAccountingNoteRecord::TypeId,
            .Columns = Columns,
            .Buttons = Buttons,
            .FirstCell = 1,
            .SortColumn = 1};
}

// Matches the whole text, whatever other faults stand beside it.
bool Names(const std::vector<std::string>& faults, const char* fault)
{
    return std::find(faults.begin(), faults.end(), fault) != faults.end();
}

TEST(ItemsFrameSpec, ASoundDeclarationHasNoFaultsAndEachFaultIsNamed)
{
    EXPECT_TRUE(ItemsFrameFaults(Sound()).empty());

    // Names are compared across kinds: an own button may not reuse the name of the Up button.
    const TItemButton twice[] = {{K::Up, "BUp"}, {K::Own, "BUp"}};
    const TItemButton nameless[] = {{K::Own}};
    // The base frame's pick button and one of the frame's own are two buttons.
    const TItemButton picks[] = {{K::Pick}, {K::Pick, "BInventory"}, {K::Stretch}, {K::Stretch}};
    struct TCase
    {
        TItemsFrameSpec spec;
        const char* fault;
    };
    std::vector<TCase> cases;
    // Each change works on a fresh copy of the sound declaration, so no case sees another's. The
    // copy is judged only in the loop below, and the arrays it refers to must still exist then.
    const auto with = [&cases](const char* fault, auto change) {
        TItemsFrameSpec spec = Sound();
        change(spec);
        cases.push_back({spec, fault});
    };
    with("no object name or section", [](TItemsFrameSpec& s) { s.Section = {}; });
    with("no row type", [](TItemsFrameSpec& s) { s.RowType = 0; });
    // The indexes move to 0 along with the table, so that the missing check column is the only
    // fault left.
    with("checked rows without a check column", [&](TItemsFrameSpec& s) {
        s.Columns = Unchecked;
        s.FirstCell = 0;
        s.SortColumn = 0;
    });
    // The table has two columns, so 2 is the first index outside it.
    with("the first cell lies outside the table", [](TItemsFrameSpec& s) { s.FirstCell = 2; });
    // The Sort button among the sound declaration's buttons is what makes -1 a fault here.
    with("sorting by no column of the table", [](TItemsFrameSpec& s) { s.SortColumn = -1; });
    with("the button BUp twice", [&](TItemsFrameSpec& s) { s.Buttons = twice; });
    with("a button without a name", [&](TItemsFrameSpec& s) { s.Buttons = nameless; });
    // RowAccepted stays null, so the key alone breaks the pair.
    with("a row check without its message, or a message without its check",
         [](TItemsFrameSpec& s) { s.RowRefusedKey = "ErrorNegativePrices"; });
    with("column 0 (TITLE_COL): no width", [](TItemsFrameSpec& s) {
        // Static because the declaration is judged after this function has returned.
        static const TItemColumn narrow[] = {{"TITLE_COL", Cells::Text<"title">(), TCellEditor::Text, 0}};
        s.Columns = narrow;
        // This table has no check column, so the selected row is chosen to keep that fault out.
        s.Rows = TRowChoice::Selected;
        s.FirstCell = 0;
        s.SortColumn = 0;
    });
    for (const TCase& c : cases)
        EXPECT_TRUE(Names(ItemsFrameFaults(c.spec), c.fault)) << c.fault;

    TItemsFrameSpec selected = Sound();
    selected.Columns = Unchecked;
    selected.Rows = TRowChoice::Selected;
    selected.FirstCell = -1;
    selected.SortColumn = 0;
    // The nameless pick button counts as SBPick and the other as BInventory, so they do not clash,
    // and the two stretches need no names.
    selected.Buttons = picks;
    EXPECT_TRUE(ItemsFrameFaults(selected).empty()) << "the selected row needs no check column";
}

// The buttons' states in the order add, pick, up, down, delete, sort.
std::vector<bool> States(TRowChoice choice, const TRowsState& rows)
{
    std::vector<bool> states;
    for (const K kind : {K::Add, K::Pick, K::Up, K::Down, K::Delete, K::Sort})
        states.push_back(RowButtonEnabled(kind, choice, rows).value());
    return states;
}

TEST(ItemsFrameSpec, CheckedRowsMoveOneAtATimeAndDeleteTogether)
{
    struct TCase
    {
        TRowsState rows;
        std::vector<bool> states;
    };
    // The selected index differs between the rows but must not count for checked ones. The second
    // case enables all six buttons, so when it is reused below, an empty answer can come only from
    // the button's kind. In the last case the single row is both first and last: it cannot move,
    // yet it can be deleted.
    const TCase cases[] = {
        // rows, checked, first, last, selected, changeable -> add, pick, up, down, delete, sort
        {{0, 0, false, false, -1, true}, {true, true, false, false, false, false}},
        {{3, 1, false, false, 1, true}, {true, true, true, true, true, true}},
        {{3, 1, true, false, -1, true}, {true, true, false, true, true, true}},
        {{3, 1, false, true, -1, true}, {true, true, true, false, true, true}},
        // Two checked rows do not move.
        {{3, 2, false, false, -1, true}, {true, true, false, false, true, true}},
        // A closed document keeps its rows, but they still move and sort.
        {{2, 1, false, true, -1, false}, {false, false, true, false, false, true}},
        {{1, 1, true, true, 0, true}, {true, true, false, false, true, false}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(States(TRowChoice::Checked, c.rows), c.states)
            << c.rows.rows << " rows, " << c.rows.checked << " checked";
    // The frame's own buttons and the remarks are its own to enable.
    for (const K kind : {K::Own, K::Remarks, K::Stretch})
        EXPECT_EQ(RowButtonEnabled(kind, TRowChoice::Checked, cases[1].rows), std::nullopt);
}

TEST(ItemsFrameSpec, TheSelectedRowMovesInsideTheListAndIsDeletedWhileChangeable)
{
    struct TCase
    {
        int rows;
        int selected;
        bool changeable;
        bool up;
        bool down;
        bool remove;
    };
    // The first case selects nothing, and the one-row list has a row that is top and bottom at
    // once. The last case is not changeable: its middle row still moves both ways but cannot be
    // deleted.
    const TCase cases[] = {
        {3, -1, true, false, false, false}, {3, 0, true, false, true, true},
        {3, 1, true, true, true, true},     {3, 2, true, true, false, true},
        {1, 0, true, false, false, true},   {3, 1, false, true, true, false},
    };
    for (const TCase& c : cases) {
        // Checks count for nothing here.
        const TRowsState state{c.rows, c.rows, true, true, c.selected, c.changeable};
        // The state claims that all rows are checked, the first and last among them. Judged by
        // checks, row 1 of 3 could not move, and a list with nothing selected could delete, so the
        // expected results hold only if the selection decides.
        const std::vector<bool> states = States(TRowChoice::Selected, state);
        EXPECT_EQ(states[2], c.up) << c.rows << " " << c.selected;
        EXPECT_EQ(states[3], c.down) << c.rows << " " << c.selected;
        EXPECT_EQ(states[4], c.remove) << c.rows << " " << c.selected;
        // Sorting depends on the number of rows alone, not on the selection or on whether the list
        // is changeable.
        EXPECT_EQ(states[5], c.rows >= 2);
    }
}

} // namespace
