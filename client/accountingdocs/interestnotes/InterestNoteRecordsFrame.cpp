#include "client/accountingdocs/interestnotes/InterestNoteRecordsFrame.h"

#include "client/accountingdocs/rules/VindicationRecordCells.h"
#include "client/accountingdocs/vindication/VindicationRemarksWnds.h"
#include "shared/datamodel/interestnotes/InterestNoteRecordsList.h"

namespace Clientaccountingdocs {

TInterestNoteRecordsFrame::TInterestNoteRecordsFrame(TOverdueInvoicesPickWnd& pickWindow, QWidget* parent)
    : TVindicationRecordsFrame(InterestNoteRecordsSpec(), InterestNoteSortMenu(), TOverduePickMode::PaidLate,
                               pickWindow, parent)
{
    ApplyTexts();
}

std::vector<Velmocommons::TObjectsFrame::TObject*>
TInterestNoteRecordsFrame::AddInvoiceRecords(const Gxdataspace::TBasicInvoice& invoice, const TPickedDocument&)
{
    Gxdataspace::TInterestNoteRecordsList& records = *ListAs<Gxdataspace::TInterestNoteRecordsList>();
    const int before = records.GetItemCount();
    records.AddInvoice(invoice);
    std::vector<TObject*> added;
    for (int index = before; index < records.GetItemCount(); ++index)
        added.push_back(records.GetItem(index));
    return added;
}

bool TInterestNoteRecordsFrame::RecordLeftEmpty(const TObject& record) const
{
    const auto& row = static_cast<const Gxdataspace::TInterestNoteRecord&>(record);
    return RowLeftEmpty(row.RefersToDocument(), NumberText(row), {row.Prop<"amount">().GetValue()});
}

Velmocommons::TRemarksWnd* TInterestNoteRecordsFrame::MakeRemarksWnd()
{
    return new TInterestNoteRemarksWnd(PickConnection(), this);
}

} // namespace Clientaccountingdocs
