#pragma once

#include "client/accountingdocs/rules/ReminderRecordColumns.h"
#include "client/accountingdocs/vindicationframes/VindicationRecordsFrame.h"

namespace Gxdataspace {
class TReminder;
class TReminderRecordsList;
} // namespace Gxdataspace

// The overdue invoices of a reminder or demand as rows: number, date, amount, paid, pending,
// payment maturity and delay, and on a demand the interest rate ("auto" in the statutory mode,
// typed only in the mode of a rate per row) and amount. A picked invoice (unpaid after its due
// date) gives one row; a linked row keeps its invoice's number. An edited cell goes into its record
// at once and the row's pending, delay and interest follow. Section REMINDERRECORDSFRAME, remarks
// with the reminders' ready texts. GUI thread only; server errors propagate to the window's handler.
namespace Clientaccountingdocs {

class TReminderRecordsFrame : public TVindicationRecordsFrame
{
    Q_OBJECT

public:
    explicit TReminderRecordsFrame(TOverdueInvoicesPickWnd& pickWindow, QWidget* parent = nullptr);

    // A list of another type detaches the frame.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;

    Gxdataspace::TReminder* Reminder() const;

protected:
    void DoObjectCreated(TObject& object, bool& allow) override;
    Gxdataspace::TVindicationDocument* Document() const override;
    TOverduePickMode PickMode() const override { return TOverduePickMode::Unpaid; }
    bool SortEntryEnabled(std::size_t entry) const override;
    std::optional<TRowKey> SortKey(std::size_t entry, const TObject& record) const override;
    bool SortsByText(std::size_t entry) const override;
    std::vector<TObject*> AddInvoiceRecords(const Gxdataspace::TBasicInvoice& invoice) override;
    Velmocommons::TRemarksWnd* MakeRemarksWnd() override;

private:
    Gxdataspace::TReminderRecordsList* Records() const;
    void ShowComputedCells(TItem& item);

    TReminderColumnIndexes FColumns;
};

} // namespace Clientaccountingdocs
