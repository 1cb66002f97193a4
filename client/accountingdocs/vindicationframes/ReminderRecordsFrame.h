#pragma once

#include "client/accountingdocs/rules/ReminderRecordColumns.h"
#include "client/framework/objectsframe/ObjectsFrame.h"

#include <functional>

class QMenu;
class QPushButton;

namespace Gxdataspace {
class TBasicInvoice;
class TCustomer;
class TReminder;
class TReminderRecordsList;
} // namespace Gxdataspace

// The overdue invoices of a reminder or demand as rows: number, date, amount, paid, pending,
// payment maturity and delay, and on a demand the interest rate ("auto" in the statutory mode,
// typed only in the mode of a rate per row) and amount. Rows come from the overdue invoices pick
// (several at a time, each loaded with its payments and taken only when the window's currency
// check lets it) or are added empty; a linked row keeps its invoice's number. An edited cell goes
// into its record at once and the row's pending, delay and interest follow. Checked rows move,
// are deleted and the rows sort by the menu's keys; the document's remarks are edited with their
// ready texts. Alternate rows are shaded, checked ones yellow. Section REMINDERRECORDSFRAME. GUI
// thread only; server errors propagate to the window's handler.
namespace Clientaccountingdocs {

class TOverdueInvoicesPickWnd;
class TReminderRemarksWnd;

class TReminderRecordsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    explicit TReminderRecordsFrame(TOverdueInvoicesPickWnd& pickWindow, QWidget* parent = nullptr);

    QPushButton* BRemarks = nullptr;
    QPushButton* BSort = nullptr;
    QPushButton* BUp = nullptr;
    QPushButton* BDown = nullptr;
    QPushButton* BDelete = nullptr;
    QMenu* SortMenu = nullptr;

    // Before the pick window opens: false keeps it closed.
    std::function<bool()> OnBeforePick;
    // Whether a picked invoice may join the records (the window says why not).
    std::function<bool(const Gxdataspace::TBasicInvoice& invoice)> OnCheckInvoice;
    // After a picked invoice became a row, with the invoice's recipient.
    std::function<void(const Gxdataspace::TCustomer& recipient)> OnInvoicePicked;
    // After a row's values or the rows changed.
    std::function<void()> OnRecordsChanged;

    // A list of another type detaches the frame.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    void RefreshItems() override;

    void ApplyTexts();
    void PickInvoices();
    void SortBy(TRecordSortKey key);
    void EditRemarks();
    Gxdataspace::TReminder* Reminder() const;

protected:
    void CellChanged(TItem& item, int column) override;
    void DoObjectCreated(TObject& object, bool& allow) override;

private:
    Gxdataspace::TReminderRecordsList* Records() const;
    void ShowComputedCells(TItem& item);
    void UpdateButtons();
    void Changed();

    TOverdueInvoicesPickWnd& FPickWindow;
    TReminderColumnIndexes FColumns;
    // Made at its first use.
    TReminderRemarksWnd* FRemarksWnd = nullptr;
};

} // namespace Clientaccountingdocs
