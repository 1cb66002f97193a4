#pragma once

#include "client/commons/clones/InvoiceClones.h"
#include "client/objectwindows/lists/PeriodListWindow.h"
#include "client/invoicelists/display/InvoiceCellLook.h"
#include "client/invoicelists/display/InvoiceSumBans.h"
#include "client/invoicelists/list/DocumentDeleteRequests.h"
#include "client/invoicelists/list/InvoiceListViewPlan.h"
#include "shared/datamodel/documents/DocumentKinds.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Clientsales {
class TInvoiceGroupWnd;
class TInvoiceTypeFrame;
class TNewGrouppedInvoiceWnd;
} // namespace Clientsales

namespace Gxdataspace {
class TSaleDocument;
} // namespace Gxdataspace

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The list of saved sales documents: one view per document kind or all kinds together (the kind
// combo), one period of issue at a time, typed filters of the customer, VAT ID, PESEL and products,
// the payment view options, the cells and sums the display rules decide, new documents of each
// kind, and the commands on the selected documents: clone, duplicate, clone with payment
// documents, delete with or without them, make fully paid, draw a goods dispatched note, and the
// commands on the order a document was made from: filter its group, open the group, make a new
// invoice in it, open the order. Each query run applies the view first, so the
// columns, widths and parameters always follow the combo and the settings. Built from its
// declaration by the list windows' base. GUI thread only; the server's errors propagate to the
// command that ran.
namespace Clientinvoicelists {

class TBatchActions;
class TInvoicesBatchOutput;
class TInvoicesListPaymentsWnd;

class TInvoicesListWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    TInvoicesListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                     QWidget* parent = nullptr);
    ~TInvoicesListWnd() override;

    // Makes, edits and saves a new document of the kind (written back when the window changed it);
    // the new id, 0 when nothing was saved. Null: the new-document commands are disabled.
    std::function<std::uint32_t(Gxdataspace::TDocumentType& kind)> NewDocument;
    // Opens the stored document of the kind and id in its window; true when the window saved it.
    // Null: opening does nothing.
    std::function<bool(std::uint32_t kind, std::uint32_t id)> OpenDocument;
    // Saves the user's custom settings after the view options changed; false with the error.
    std::function<bool(std::string& error)> SaveCustomSettings;
    // Makes and edits a copy of the document; the new id (0 when nothing was saved) and its kind.
    // Null: the clone commands are disabled.
    std::function<std::uint32_t(const TListedDocument& document, Gxdataspace::TDocumentType& kind,
                                const Clientcommons::TCloneChoice& choice)>
        CloneDocument;
    // Makes and edits the correction invoice of the document, to zero when nullify; the new id, 0
    // when nothing was saved. Null: the correct and nullify commands are disabled.
    std::function<std::uint32_t(const TListedDocument& document, bool nullify)> CorrectDocument;
    // Shows a new goods dispatched note filled from the sale document in its window over caller; the
    // note's id once saved, 0 otherwise. Null: the command is disabled.
    std::function<std::uint32_t(const Gxdataspace::TSaleDocument& sale, QWidget& caller)> DrawDispatchedNote;
    // Edits a new invoice filled from an order's group in the window of its kind over caller; the id
    // it was saved with, 0 for none. Null: the group's new-invoice commands are disabled.
    std::function<std::uint32_t(Gxdataspace::TSaleDocument& invoice, QWidget& caller)> EditNewInvoice;
    // Opens the stored order in its window over caller; true when the window saved it. Null: the
    // command is disabled.
    std::function<bool(std::uint32_t orderId, QWidget& caller)> OpenOrder;

    // 0 for all kinds.
    std::uint32_t ViewKind() const;
    void SetViewKind(std::uint32_t kind);
    // The plan the last query ran with.
    const TInvoiceListViewPlan& ViewPlan() const { return FPlan; }
    TInvoicesListPaymentsWnd& PaymentsWnd() const { return *FPaymentsWnd; }
    // The batch print and PDF save of the rows; while it runs the window refuses to close.
    TInvoicesBatchOutput& BatchOutput() const { return *FBatch; }
    TBatchActions& BatchActions() const { return *FBatchActions; }
    Clientsales::TInvoiceTypeFrame& InvoiceTypeFrame() const { return *FTypeFrame; }
    Clientsales::TInvoiceGroupWnd& GroupWnd() const { return *FGroupWnd; }
    Clientsales::TNewGrouppedInvoiceWnd& GroupedInvoiceWnd() const { return *FGroupedInvoiceWnd; }

    void RunQuery() override;
    void RefreshList() override;
    void OnShellLoaded() override;
    // Opens the view options; on OK the view is applied again and the settings saved.
    void ShowViewOptions();
    void NewDocumentOfKind(std::uint32_t kind);
    // The first selected document in the window of its kind; the list refreshes after a save.
    void OpenSelected() override;
    void DefaultAction() override;
    // After the user's Yes, one request marks the selected documents as fully paid.
    void MakeFullyPaid();
    void UpdateActions() override;
    // How the cells look in the current view, with today's date and the interface's texts.
    TInvoiceListLookSettings LookSettings() const;
    // One selected document copied: a clone, or a duplicate keeping its number; with its payment
    // documents only under automatic numbering.
    void CloneSelected(bool duplicate, bool withPaymentDocuments);
    void CloneWithSlips();
    // One selected VAT, margin or RR invoice corrected, or with nullify corrected to zero.
    void CorrectSelected(bool nullify);
    // A goods dispatched note drawn from the one selected sale document, after the refusals in
    // order, and linked to it; the document's edit lock is released on every way out.
    void DrawGdnFromSelected();
    // Each selected document deleted by its own request, after the user's confirmation; without
    // the payment documents they stay as documents of their own. A failure stops at that document.
    void DeleteDocuments(bool withPaymentDocuments);
    void DeleteSelected() override;
    bool Busy() const override;
    // In the advanced view, the order number's header filter shows the selected document's group.
    void FilterGroup();
    // The selected document's order group: first listed in its window (unless newDocument), then a
    // new invoice in it; the group's invoices are unlocked on every way out.
    void OpenOrderGroup(bool newDocument);
    // The selected document's order in its window; the list refreshes after a save.
    void ShowOrder();

    QAction* AMakeFullyPaid = nullptr;
    QAction* AClone = nullptr;
    QAction* ACloneWithSlips = nullptr;
    QAction* ADuplicate = nullptr;
    QAction* ACorrect = nullptr;
    QAction* ANullify = nullptr;
    QAction* ADeleteWithSlips = nullptr;
    QAction* ADrawGDN = nullptr;
    QAction* AFilterGroup = nullptr;
    QAction* AOpenGroup = nullptr;
    QAction* ANewInGroup = nullptr;
    QAction* AShowOrder = nullptr;
    // Refreshes and selects the new document when the view shows its kind.
    void DocumentCreated(std::uint32_t kind, std::uint32_t id);

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;
    // The plan of the view kind, the settings and the period as they stand; its columns and widths.
    void PrepareView() override;
    std::vector<std::string> QueryParameters(std::string from, std::string to) const override;
    std::optional<Listcontrols::TPeriodType> StartPeriodType() const override;
    std::optional<Clientcommons::TDateRange> DocumentsDateRange() override;

private:
    // The first selected row's order: no id when the result has no order column.
    struct TSelectedOrder
    {
        std::optional<std::uint32_t> id;
        std::string number;
    };
    TSelectedOrder SelectedOrder() const;
    // The commands' bodies on the declared actions, and the actions' pointers.
    void ConnectActions();
    void ViewKindChanged();
    // The caption of the view kind with the count of its saved documents, asked once per run, and
    // the filters that hide rows.
    void ShowCountedCaption();
    bool CanSumSelection();
    void SyncFiltersWithColumns();
    // The view kind, or in the all-kinds view the kind of the first selected row; 0 for none.
    std::uint32_t SelectedKind() const;

    Companysettings::TMySettings& FSettings;
    TInvoiceListViewPlan FPlan;
    TInvoiceSumBans FSumBans;
    // The column the sums strip adds up now.
    std::uint32_t FSumColumn = 0;
    std::optional<std::int32_t> FTotal;
    Clientsales::TInvoiceTypeFrame* FTypeFrame = nullptr;
    TInvoicesListPaymentsWnd* FPaymentsWnd = nullptr;
    Clientsales::TInvoiceGroupWnd* FGroupWnd = nullptr;
    Clientsales::TNewGrouppedInvoiceWnd* FGroupedInvoiceWnd = nullptr;
    std::unique_ptr<TInvoicesBatchOutput> FBatch;
    std::unique_ptr<TBatchActions> FBatchActions;
};

} // namespace Clientinvoicelists
