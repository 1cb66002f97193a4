#pragma once

#include "client/accountingdocs/rules/OverduePickRules.h"
#include "client/framework/objectsframe/DeclaredItemsFrame.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QMenu;

namespace Gxdataspace {
class TBasicInvoice;
class TCustomer;
class TVindicationDocument;
} // namespace Gxdataspace

// What the records frames of reminders and interest notes add to their declarations: rows picked
// from the overdue invoices pick (several at a time, each loaded with its payments through the
// pick's connection and taken only when the window's currency check lets it, bringing its
// recipient) and the sort menu's entries (an exchange sort: numbers by the locale's
// case-sensitive order, the other keys as numbers); the document's remarks are edited with their
// ready texts. The subclass names its declaration, pick mode, sort keys and how an invoice becomes
// rows. GUI thread only; server errors propagate to the window's handler.
namespace Clientaccountingdocs {

class TOverdueInvoicesPickWnd;

class TVindicationRecordsFrame : public Velmocommons::TDeclaredItemsFrame
{
    Q_OBJECT

public:
    // sortEntries: the sort menu's item names, in order.
    TVindicationRecordsFrame(const Velmocommons::TItemsFrameSpec& spec, TOverdueInvoicesPickWnd& pickWindow,
                             std::vector<const char*> sortEntries, QWidget* parent);
    ~TVindicationRecordsFrame() override;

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
    // The entry's index in the sort menu.
    void SortByEntry(std::size_t entry);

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

    void PickRows() override;
    Gxdataspace::TBasicDocument* RemarksDocument() const override;
    void UpdateOwnControls() override;
    void RowsChanged() override;

private:
    TOverdueInvoicesPickWnd& FPickWindow;
    std::vector<const char*> FSortEntries;
};

} // namespace Clientaccountingdocs
