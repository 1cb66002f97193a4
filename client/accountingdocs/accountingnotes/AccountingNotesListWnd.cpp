/*
 * Fixes the look and commands of the accounting notes list in compile-time tables and adds
 * printing to the list behaviour inherited from TPayableNotesListWnd. The constructor hands those
 * tables to the base, then wires three direct print actions and one that goes through the print
 * window. The four paths meet in PrintDocuments, which lets FPrinter do the run and turns its
 * counts into one warning and a return value. UpdateActions switches the four actions together,
 * from the row count and the printer's state.
 */
#include "client/accountingdocs/accountingnotes/AccountingNotesListWnd.h"

#include "client/accountingdocs/accountingnotes/AccountingNotesPrinter.h"
#include "client/accountingdocs/accountingnotes/PrintAccountingNotesWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datamodel/accounting/AccountingNoteData.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/AccountingNoteListViews.h"

#include <QAction>

namespace Clientaccountingdocs {

namespace {

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

// The recipient and VAT ids serve twice, in the text filters and in the columns kept out of the
// header filters, so both tables stay on the same column.
constexpr std::uint32_t RecipientColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr std::uint32_t VatNumberColumn = Fieldnames::ComputedFieldId<"customer_vat_number">();
constexpr std::uint32_t TitlesColumn = Fieldnames::ComputedFieldId<"accountingnote_title">();
// Names both the window's section in NotesListSpec and the section the CantPrintIncomplete warning
// is read from; a new name needs that text under it as well.
constexpr const char* ListSection = "ACCOUNTINGNOTESLISTWND";
// The values are positional, and the paid and remaining amounts are two ids of the same kind, so a
// swap would compile and show up just as wrong columns.
const TPayableNotesKind AccountingNotes{
    Protocol::TDocumentKind::AccountingNote,
    {Clientcommons::TDocumentsList::AccountingNotes,
     Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">()},
    Fieldnames::ComputedFieldId<"accountingnote_paid_amount">(),
    Fieldnames::ComputedFieldId<"accountingnote_remaining_amount">(),
    Fieldnames::ColumnId<Gxdataspace::TAccountingNoteData, "store_payment_information">(),
    Fieldnames::ComputedFieldId<"accountingnote_currency">(),
};

// The print actions and the headers they print.
constexpr std::pair<const char*, int> PrintActions[] = {{"APrintOriginal", 1}, {"APrintCopy", 2}, {"APrintBoth", 3}};

// The filter names are repeated in NotesListCommands, which places them in the side panel, the top
// bar and the bottom panel; rename them in both tables.
constexpr Velmocommons::TListFilter NotesListFilters[] = {
    {TListFilterKind::Own, "PeriodFilter"},
    {TListFilterKind::Own, "AdvancedPeriodFilter"},
    {TListFilterKind::Text, "CustomerFilter", RecipientColumn, 2},
    {TListFilterKind::Text, "TitleFilter", TitlesColumn, 2},
    {TListFilterKind::Text, "VatNumberFilter", VatNumberColumn, 1},
    {TListFilterKind::Search, "SearchPanel"},
};
// The constructor and UpdateActions look the print actions up by these strings, so a renamed
// action must change here, in the menu, in PrintActions and in those lookups. The compiler does
// not check that they agree.
constexpr auto NotesListCommands = Rows::Table(
    Rows::OwnAction("ANew"),
    Rows::OwnAction("AClone"),
    Rows::OwnAction("AMakeFullyPaid"),
    Rows::OwnAction("APrintOriginal"),
    Rows::OwnAction("APrintCopy"),
    Rows::OwnAction("APrintBoth"),
    Rows::OwnAction("AAdvancedPrintDocs"),
    Rows::OwnAction("AView"),
    Rows::PanelOf("AdvancedFiltersPanel", "Left", {"AdvancedPeriodFilter"}),
    Rows::PanelOf("FiltersPanel", "Top", {"PeriodFilter", "CustomerFilter", "TitleFilter",
                                          "VatNumberFilter"}),
    Rows::CaptionedButton("BView", "FiltersPanel", "AView"),
    Rows::MenuOf("PopupMenu", {"AOpen", "AClone", "-", "AMakeFullyPaid", "-", "ASelectAll", "ADelete", "-",
                               "APrintOriginal", "APrintCopy", "APrintBoth", "-", "AAdvancedPrintDocs"}),
    Rows::Panel("Panel1", "Bottom"),
    Rows::MenuButton("BMenu", "Panel1", "PopupMenu"),
    Rows::Button("BNew", "Panel1", "ANew"),
    Rows::Put("SearchPanel", "Panel1"),
    Rows::Gap("Panel1"),
    Rows::Button("BRefresh", "Panel1", "ARefresh"),
    Rows::CaptionedButton("BClose", "Panel1", "AClose")
);
// The advanced view's header filters leave out the columns the side panel and the bar filter, and
// the amounts.
constexpr std::uint32_t NotesUnfilteredColumns[] = {
    RecipientColumn,
    VatNumberColumn,
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">(),
    Fieldnames::ComputedFieldId<"accountingnote_debited">(),
    Fieldnames::ComputedFieldId<"accountingnote_credited">(),
    Fieldnames::ComputedFieldId<"accountingnote_paid_amount">(),
    Fieldnames::ComputedFieldId<"accountingnote_remaining_amount">(),
    Fieldnames::ListColumnId<"OBJECTSHISTORY_LAST_CHANGE">(),
};
// The tables it refers to have static storage, so whatever the base keeps of them stays valid for
// the window's life.
constexpr Velmocommons::TListWindowSpec NotesListSpec{
    .Name = "AccountingNotesListWnd",
    .Section = ListSection,
    .View = Protocol::AccountingNoteListView,
    .Filters = NotesListFilters,
    .Commands = NotesListCommands,
    .HeaderFilters = true,
    .UnfilteredColumns = NotesUnfilteredColumns,
    .AlignByType = true,
    .NavyText = true,
    .SidePanel = true,
    .OwnNewCommands = true,
};

} // namespace

// The base is built first, so the actions exist when the body looks them up. The printer receives
// this window while it is still under construction. The print window is a Qt child and is deleted
// with its parent, hence the plain pointer.
TAccountingNotesListWnd::TAccountingNotesListWnd(Clientcommons::TServerConnection& connection,
                                                 Companysettings::TMySettings& settings,
                                                 Velmocommons::TObjectEditor* editor, QWidget* parent)
    : TPayableNotesListWnd(NotesListSpec, AccountingNotes, connection, settings, editor, parent),
      FPrinter(std::make_unique<TAccountingNotesPrinter>(*this, settings)),
      FPrintWnd(new TPrintAccountingNotesWnd(this))
{
    // The slot outlives the loop, so the number is captured by value. PrintDocuments is called
    // with its default selectedOnly, so APrintCopy prints the selected notes with headers 2.
    for (const auto& [name, headers] : PrintActions) {
        connect(Action(name), &QAction::triggered, this,
                [this, headers] { Velmocommons::RunGuarded([this, headers] { PrintDocuments(headers); }); });
    }
    connect(Action("AAdvancedPrintDocs"), &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { AdvancedPrintDocuments(); }); });
}

// Defined here because the header just declares TAccountingNotesPrinter, and unique_ptr needs the
// complete type to delete it.
TAccountingNotesListWnd::~TAccountingNotesListWnd() = default;

void TAccountingNotesListWnd::UpdateActions()
{
    // The base goes first, so that the states set below are the ones that remain.
    TPayableNotesListWnd::UpdateActions();
    // The null test must stay before Busy(). A second run started during a first would reset the
    // headers and counts the printer keeps in its fields.
    const bool printable = Frame().GetRecordCount() > 0 && FPrinter != nullptr && !FPrinter->Busy();
    for (const auto& [name, headers] : PrintActions) {
        Action(name)->setEnabled(printable);
    }
    Action("AAdvancedPrintDocs")->setEnabled(printable);
}

int TAccountingNotesListWnd::AdvancedPrintDocuments()
{
    // exec() returns once the window is closed; a cancelled window gives 0, the same result as a
    // run that printed nothing.
    if (FPrintWnd->exec() != QDialog::Accepted) {
        return 0;
    }
    return PrintDocuments(FPrintWnd->GetHeaders(), FPrintWnd->GetSelectedOnly());
}

int TAccountingNotesListWnd::PrintDocuments(int headers, bool selectedOnly)
{
    const TAccountingNotesPrinter::TPrinted printed = FPrinter->Print(headers, selectedOnly);
    // Checked after the run, so the user gets one message however many notes were skipped: of 5
    // notes with 2 incomplete, one warning appears and 3 is returned.
    if (printed.incomplete > 0) {
        Velmocommons::WarnMsg(Velmocommons::GTL_LngStr(ListSection, "CantPrintIncomplete"));
    }
    return printed.printed;
}

} // namespace Clientaccountingdocs
