/*
 * Adapts the shared vindication records grid to the rows of a reminder: which columns and sort
 * orders it has, how a picked invoice becomes a row, and when a row counts as empty. The base
 * class keeps the document and the list, and these overrides read them through Document and
 * ListAs.
 */
#include "client/accountingdocs/reminders/ReminderRecordsFrame.h"

#include "client/accountingdocs/rules/VindicationRecordCells.h"
#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"
#include "client/accountingdocs/vindication/VindicationRemarksWnds.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"

namespace Clientaccountingdocs {

TReminderRecordsFrame::TReminderRecordsFrame(TOverdueInvoicesPickWnd& pickWindow, QWidget* parent)
    : TVindicationRecordsFrame(ReminderRecordsSpec(), ReminderSortMenu(), TOverduePickMode::Unpaid,
                               pickWindow, parent)
{
    ApplyTexts();
}

int TReminderRecordsFrame::ShownColumnCount() const
{
    // The count follows the kind stored in the document, so the kind must be written there before
    // the grid is refreshed. Without a document, kind 0 is asked for.
    const Gxdataspace::TVindicationDocument* reminder = Document();
    return ReminderColumnCount(reminder != nullptr ? reminder->Header<"document_type">().GetValue() : 0);
}

std::vector<Velmocommons::TObjectsFrame::TObject*>
TReminderRecordsFrame::AddInvoiceRecords(const Gxdataspace::TBasicInvoice& invoice, const TPickedDocument& picked)
{
    // The new row is shown already; it takes the invoice's values, what is left as the list counts it.
    if (auto* record = dynamic_cast<Gxdataspace::TReminderRecord*>(AddNewObject()))
        record->FillFromInvoice(invoice, *ListAs<Gxdataspace::TReminderRecordsList>()->GetReminder(),
                                picked.remaining);
    // Empty even when a row was added, because AddNewObject has already put that row in the grid.
    return {};
}

bool TReminderRecordsFrame::RecordLeftEmpty(const TObject& record) const
{
    // The unchecked cast relies on the list holding nothing but TReminderRecord rows.
    const auto& row = static_cast<const Gxdataspace::TReminderRecord&>(record);
    return RowLeftEmpty(row.RefersToDocument(), NumberText(row),
                        {row.Prop<"total_amount">().GetValue(), row.Prop<"paid_amount">().GetValue()});
}

Velmocommons::TRemarksWnd* TReminderRecordsFrame::MakeRemarksWnd()
{
    return new TReminderRemarksWnd(PickConnection(), this);
}

} // namespace Clientaccountingdocs
