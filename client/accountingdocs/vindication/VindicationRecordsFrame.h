#pragma once

#include "client/accountingdocs/rules/OverduePickRules.h"
#include "client/accountingdocs/rules/ReminderRecordColumns.h"
#include "client/objectwindows/objectsframe/DeclaredItemsFrame.h"

#include <functional>
#include <vector>

class QMenu;

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Gxdataspace {
class TBasicInvoice;
class TCustomer;
class TVindicationDocument;
} // namespace Gxdataspace

// What the records frames of reminders and interest notes add to their declarations: rows picked
// from the overdue invoices pick in the kind's mode (several at a time, each loaded with its
// payments through the pick's connection and taken only when the window's currency check lets it,
// bringing its recipient) and the sort menu the kind declares (an exchange sort: texts by the
// locale's case-sensitive order, the other keys as numbers); the document's remarks are edited
// with their ready texts. The subclass names its declarations, how an invoice becomes rows and its
// remarks window. Its buttons come from the declaration and stay its own, as does the sort menu;
// tests find them by name. GUI thread only; server errors propagate to the window's handler.
namespace Clientaccountingdocs {

class TOverdueInvoicesPickWnd;
struct TPickedDocument;

class TVindicationRecordsFrame : public Velmocommons::TDeclaredItemsFrame
{
    Q_OBJECT

public:
    // spec, sortMenu: constant data that outlive the frame.
    TVindicationRecordsFrame(const Clientcommons::TItemsFrameSpec& spec, const TRecordSortMenu& sortMenu,
                             TOverduePickMode pickMode, TOverdueInvoicesPickWnd& pickWindow, QWidget* parent);
    ~TVindicationRecordsFrame() override;

    // Before the pick window opens: false keeps it closed.
    std::function<bool()> OnBeforePick;
    // Whether a picked invoice may join the records (the window says why not).
    std::function<bool(const Gxdataspace::TBasicInvoice& invoice)> OnCheckInvoice;
    // After a picked invoice became rows, with the invoice's recipient.
    std::function<void(const Gxdataspace::TCustomer& recipient)> OnInvoicePicked;
    // After a row's values or the rows changed.
    std::function<void()> OnRecordsChanged;

    void RefreshItems() override;
    // Takes out the rows nothing was typed into, before a save.
    void RemoveEmptyRows();
    // The entry's index in the sort menu.
    void SortByEntry(std::size_t entry);

protected:
    // The connection of the pick window, the owner's: the remarks window's ready texts go there too.
    Clientcommons::TServerConnection& PickConnection() const;
    // The document the records belong to; null while no list is attached.
    Gxdataspace::TVindicationDocument* Document() const;
    // Adds the records the invoice picked gives to the list; those it did not show yet.
    virtual std::vector<TObject*> AddInvoiceRecords(const Gxdataspace::TBasicInvoice& invoice,
                                                    const TPickedDocument& picked) = 0;
    // Whether nothing was typed into the record (RowLeftEmpty over its own amounts).
    virtual bool RecordLeftEmpty(const TObject& record) const = 0;

    void PickRows() override;
    Gxdataspace::TBasicDocument* RemarksDocument() const override;
    void UpdateOwnControls() override;
    void RowsChanged() override;

private:
    const TRecordSortMenu& FSortMenu;
    QMenu* FSortPopup = nullptr;
    const TOverduePickMode FPickMode;
    TOverdueInvoicesPickWnd& FPickWindow;
};

} // namespace Clientaccountingdocs
