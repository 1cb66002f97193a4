#pragma once

#include "client/accountingdocs/rules/ReminderRecordColumns.h"
#include "client/accountingdocs/vindicationframes/VindicationRecordsFrame.h"

namespace Gxdataspace {
class TReminder;
class TReminderRecordsList;
} // namespace Gxdataspace

// The overdue invoices of a reminder or demand as its declaration shows them
// (ReminderRecordsSpec): a demand's interest columns only for a demand. A picked invoice (unpaid
// after its due date) gives one row; a new row charges the document's rate. Section
// REMINDERRECORDSFRAME, remarks with the reminders' ready texts. GUI thread only; server errors
// propagate to the window's handler.
namespace Clientaccountingdocs {

class TReminderRecordsFrame : public TVindicationRecordsFrame
{
    Q_OBJECT

public:
    explicit TReminderRecordsFrame(TOverdueInvoicesPickWnd& pickWindow, QWidget* parent = nullptr);

    Gxdataspace::TReminder* Reminder() const;

protected:
    int ShownColumnCount() const override;
    Gxdataspace::TVindicationDocument* Document() const override;
    TOverduePickMode PickMode() const override { return TOverduePickMode::Unpaid; }
    bool SortEntryEnabled(std::size_t entry) const override;
    std::optional<TRowKey> SortKey(std::size_t entry, const TObject& record) const override;
    bool SortsByText(std::size_t entry) const override;
    std::vector<TObject*> AddInvoiceRecords(const Gxdataspace::TBasicInvoice& invoice) override;
    Velmocommons::TRemarksWnd* MakeRemarksWnd() override;

private:
    Gxdataspace::TReminderRecordsList* Records() const;
};

} // namespace Clientaccountingdocs
