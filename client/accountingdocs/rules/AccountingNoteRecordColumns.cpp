/*
 * Declares an editable table of titled rows with a debit and a credit amount, and the text its
 * money cells show. Both amount columns pair RecordAmountText for display with ReadRecordAmount
 * for typed text, so what a cell takes and what it shows agree on two decimals. The column and
 * button tables feed one shared constant spec, which callers get by reference.
 */
#include "client/accountingdocs/rules/AccountingNoteRecordColumns.h"

#include "client/accountingdocs/rules/AccountingNoteRules.h"
#include "shared/datamodel/accounting/AccountingNoteRecord.h"
#include "shared/foundation/numbers/NumberTexts.h"

namespace Clientaccountingdocs {

namespace {

using Clientcommons::TCellAlignment;
using Clientcommons::TCellEditor;
using Clientcommons::TItemButton;
using Clientcommons::TItemButtonKind;
using Clientcommons::TItemColumn;
using Clientcommons::TItemsFrameSpec;
using Clientcommons::TRowCells;
using Clientcommons::TRowChoice;
using Clientcommons::TRowShading;
using NoteRecordCells = TRowCells<Gxdataspace::TAccountingNoteRecord>;

// The order follows TAccountingNoteColumn, because the spec points at the title by its position
// here; a column moved in one place has to move in the other. The shares 0.7, 0.15 and 0.15 add up
// to 1.
const TItemColumn NoteRecordColumns[] = {
    {"TITLE_COL", NoteRecordCells::Text<"title">(), TCellEditor::Text, 0.7},
    {"DEBIT_COL", NoteRecordCells::Property<"debit", &RecordAmountText, &ReadRecordAmount>(),
     TCellEditor::Text, 0.15, TCellAlignment::Right, "ErrorAmount"},
    {"CREDIT_COL", NoteRecordCells::Property<"credit", &RecordAmountText, &ReadRecordAmount>(),
     TCellEditor::Text, 0.15, TCellAlignment::Right, "ErrorAmount"},
};

const TItemButton NoteRecordButtons[] = {
    {TItemButtonKind::Add},
    {TItemButtonKind::Sort, "BSort"},
    {TItemButtonKind::Up, "BUp"},
    {TItemButtonKind::Down, "BDown"},
    {TItemButtonKind::Delete, "BDelete"},
    {TItemButtonKind::Stretch},
    {TItemButtonKind::Remarks, "BRemarks"},
};

} // namespace

const TItemsFrameSpec& AccountingNoteRecordsSpec()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the language makes this first construction happen once even when threads race for it.
    static const TItemsFrameSpec spec{.Name = "AccountingNoteRecordsFrame",
                                      .Section = "ACCOUNTINGNOTERECORDSFRAME",
                                      .RowType = Gxdataspace::TAccountingNoteRecord::TypeId,
                                      .Columns = NoteRecordColumns,
                                      .Buttons = NoteRecordButtons,
                                      .Rows = TRowChoice::Selected,
                                      .TakeEachCell = true,
                                      .ShowRowAfterEdit = true,
                                      .FirstCell = TitleColumn,
                                      .SortColumn = TitleColumn,
                                      .KeepOneRow = true,
                                      .Shading = TRowShading::Striped};
    return spec;
}

std::string RecordAmountText(Velmocommons::Currency amount)
{
    // Two decimals match the rounding in ReadRecordAmount, so a taken amount shows without hidden
    // digits: 1234.5 reads 1,234.50 where the comma groups and the point separates.
    return Velmocommons::CurrencyToLocalText(amount, 2, true);
}

} // namespace Clientaccountingdocs
