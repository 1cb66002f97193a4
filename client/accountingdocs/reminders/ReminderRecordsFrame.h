#pragma once

#include "client/accountingdocs/rules/ReminderRecordColumns.h"
#include "client/accountingdocs/vindication/VindicationRecordsFrame.h"

// The overdue invoices of a reminder or demand as its declarations show and sort them
// (ReminderRecordsSpec, ReminderSortMenu): the interest columns only for a demand. A picked
// invoice (unpaid after its due date) gives one row. Section REMINDERRECORDSFRAME, remarks with
// the reminders' ready texts. GUI thread only; server errors propagate to the window's handler.
namespace Clientaccountingdocs {

class TReminderRecordsFrame : public TVindicationRecordsFrame
{
    Q_OBJECT

public:
    explicit TReminderRecordsFrame(TOverdueInvoicesPickWnd& pickWindow, QWidget* parent = nullptr);

protected:
    int ShownColumnCount() const override;
    std::vector<TObject*> AddInvoiceRecords(const Gxdataspace::TBasicInvoice& invoice,
                                             const TPickedDocument& picked) override;
    Velmocommons::TRemarksWnd* MakeRemarksWnd() override;
    bool RecordLeftEmpty(const TObject& record) const override;
};

} // namespace Clientaccountingdocs
