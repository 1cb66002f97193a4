#pragma once

#include "client/accountingdocs/rules/OverduePickRules.h"
#include "client/accountingdocs/rules/ReminderRecordColumns.h"
#include "client/framework/objectsframe/ObjectsFrame.h"
#include "shared/foundation/numbers/Currency.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QMenu;
class QPushButton;

namespace Gxdataspace {
class TBasicInvoice;
class TCustomer;
class TVindicationDocument;
} // namespace Gxdataspace

namespace Velmocommons {
class TRemarksWnd;
} // namespace Velmocommons

// What the records frames of reminders and interest notes share: rows picked from the overdue
// invoices pick (several at a time, each loaded with its payments and taken only when the window's
// currency check lets it, bringing its recipient) or added empty; checked rows move and are
// deleted, the rows sort by the menu's entries (an exchange sort: numbers by the locale's
// case-sensitive order, the other keys as numbers); the document's remarks are edited with their
// ready texts; alternate rows shaded, checked ones yellow. An edited cell goes into its record at
// once. The subclass names its section, columns, pick mode, sort keys and how an invoice becomes
// rows. GUI thread only; server errors propagate to the window's handler.
namespace Clientaccountingdocs {

class TOverdueInvoicesPickWnd;

class TVindicationRecordsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    // sortEntries: the sort menu's item names, in order.
    TVindicationRecordsFrame(const char* name, std::string_view section, TOverdueInvoicesPickWnd& pickWindow,
                             std::vector<const char*> sortEntries, QWidget* parent);
    ~TVindicationRecordsFrame() override;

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
    // After a picked invoice became rows, with the invoice's recipient.
    std::function<void(const Gxdataspace::TCustomer& recipient)> OnInvoicePicked;
    // After a row's values or the rows changed.
    std::function<void()> OnRecordsChanged;

    void RefreshItems() override;
    void ApplyTexts();
    void PickInvoices();
    // The entry's index in the sort menu.
    void SortByEntry(std::size_t entry);
    void EditRemarks();

protected:
    // The document the records belong to; null while no list is attached.
    virtual Gxdataspace::TVindicationDocument* Document() const = 0;
    virtual TOverduePickMode PickMode() const = 0;
    virtual bool SortEntryEnabled(std::size_t entry) const = 0;
    // The row's key for the entry; none when the entry moves nothing now.
    struct TRowKey
    {
        QString text;
        double number = 0;
    };
    virtual std::optional<TRowKey> SortKey(std::size_t entry, const TObject& record) const = 0;
    // Whether the entry's keys are texts.
    virtual bool SortsByText(std::size_t entry) const = 0;
    // Adds the records the invoice gives to the list; those it did not show yet.
    virtual std::vector<TObject*> AddInvoiceRecords(const Gxdataspace::TBasicInvoice& invoice) = 0;
    virtual Velmocommons::TRemarksWnd* MakeRemarksWnd() = 0;

    // The columns of the plan, with their titles, alignments and width shares.
    void SetupPlannedColumns(std::span<const TRecordColumn> plan);
    void CellChanged(TItem& item, int column) override;
    void UpdateButtons();
    void Changed();
    std::string_view Section() const { return FSection; }

private:
    TOverdueInvoicesPickWnd& FPickWindow;
    std::string FSection;
    std::vector<const char*> FSortEntries;
    // Made at its first use.
    Velmocommons::TRemarksWnd* FRemarksWnd = nullptr;
};

// Money as the records show it: two decimals.
QVariant RecordAmountCell(Velmocommons::Currency amount);
// A typed amount, or the kept one when the cell holds no amount.
Velmocommons::Currency TypedRecordAmount(const QVariant& cell, Velmocommons::Currency kept);

} // namespace Clientaccountingdocs
