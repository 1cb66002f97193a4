#pragma once

#include "client/commons/factories/RegisteredDocumentEditor.h"
#include "client/commons/store/ObjectStore.h"
#include "shared/datamodel/documents/DocumentKinds.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Gxdataspace {
class TBasicInvoice;
class TRegularInvoice;
class TSaleDocument;
class TStockManagingDocument;
} // namespace Gxdataspace

namespace Clientdictionaries {
class TCustomersListViewWnd;
class TCustomersPickWnd;
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Clientcommons {
struct TCloneChoice;
struct TFactoryContext;
} // namespace Clientcommons

namespace Clientinvoicelists {
class TFiscalReceiptsListWnd;
class TInvoicesListWnd;
class TInvoicesPickWnd;
} // namespace Clientinvoicelists

namespace Clientsales {
class TInvoiceBaseWnd;
class TKsefInvoiceCommands;
class TRegularInvoiceWnd;
class TNewCrtInvoiceCITypeWnd;
class TSettlementsWnd;
class TOrderMetricsWnd;
} // namespace Clientsales

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Velmocommons {
class TObjectEditor;
} // namespace Velmocommons

// The invoice windows the main window opens, from one table of editors: each row names the data
// object type its window edits, the document kinds of that type it offers, and how the window is
// made. A window is made at its first use with the products pick and customers pick and kept for
// the run; new invoices made by the document factory are shown in the window of their type, stored
// ones opened in the window of their kind by id, clones of stored ones edited, the invoices pick
// opened by a duplicate's number search, and the invoices list's hooks set. Kinds without a row are
// ignored. The editors and the connection are the caller's and outlive this object. GUI thread
// only; the windows' failures pass through.
namespace Velmocommons {

// What an invoice editor is made with; all outlive the window, customersPick may be null.
struct TInvoiceEditorParts
{
    Clientcommons::TServerConnection& connection;
    Companysettings::TMySettings& settings;
    Clientdictionaries::TProductsPickWnd& productsPick;
    Clientdictionaries::TCustomersPickWnd* customersPick = nullptr;
};

struct TInvoiceEditorRow
{
    std::uint16_t objectType = 0;
    std::vector<Gxdataspace::TDocumentType> kinds;
    std::function<std::unique_ptr<Clientsales::TInvoiceBaseWnd>(const TInvoiceEditorParts&)> make;
};

// One row per editor window; a new invoice kind's window is one row here.
const std::vector<TInvoiceEditorRow>& InvoiceEditors();
// The fiscal receipt window's row: its own command opens it, not the invoice kinds' menus.
const TInvoiceEditorRow& FiscalReceiptEditor();
// The row whose window edits the kind; null when none does.
const TInvoiceEditorRow* InvoiceEditorOfKind(Gxdataspace::TDocumentType kind);

class TInvoiceWindows
{
public:
    // productEditor, customerEditor: the dictionaries' editors the pick windows add through;
    // customersView: the customers list's view dialog; owner: the windows' parent.
    TInvoiceWindows(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                    TObjectEditor& productEditor, TObjectEditor& customerEditor,
                    Clientdictionaries::TCustomersListViewWnd& customersView, QWidget& owner);
    ~TInvoiceWindows();
    TInvoiceWindows(const TInvoiceWindows&) = delete;
    TInvoiceWindows& operator=(const TInvoiceWindows&) = delete;

    static bool HasWindowForKind(std::uint32_t kind);
    // A new invoice of the kind (written back: the window may change it), as a duplicate when
    // asked, over caller; its id, 0 when it was not saved or the kind has no window.
    std::uint32_t NewInvoice(Gxdataspace::TDocumentType& kind, bool duplicate, QWidget& caller);
    // A new fiscal receipt over caller; its id, 0 when it was not saved.
    std::uint32_t NewFiscalReceipt(QWidget& caller);
    // A new sale document of the kind drawn from the goods dispatched notes (a fiscal receipt from
    // one note only), over caller; its id, 0 when it was not saved or the kind has no window.
    std::uint32_t DrawFromNotes(Gxdataspace::TDocumentType kind,
                                const std::vector<const Gxdataspace::TStockManagingDocument*>& notes, QWidget& caller);
    // A new sale document made elsewhere (an order's invoice in its group), edited in its kind's
    // window over caller; its id, 0 when it was not saved or the kind has no window.
    std::uint32_t EditNewDocument(Gxdataspace::TBasicInvoice& document, QWidget& caller);
    // A new document of an invoice window's type made by a factory elsewhere, edited in its window
    // over caller; true when the window saved it.
    bool EditNewOver(Datacore::TBasicDataObject& document, Clientcommons::TEditMode mode, QWidget& caller);
    // Asks which kind a new correcting invoice corrects; empty when the user cancelled.
    std::optional<std::uint32_t> ChooseCorrectedKind() { return FEditor.ChooseCorrectedInvoiceType(); }
    // The stored invoice in its kind's window over caller; true when the window saved it.
    bool EditInvoice(std::uint32_t kind, std::uint32_t id, QWidget& caller);
    // Opens the stored document that a payment document's parent link names; false when the link
    // leads to no stored document or its kind has no window.
    bool EditLinkedParent(std::uint32_t parentLink, QWidget& caller);
    // A clone or duplicate of the stored invoice of the type id and id, edited over caller; its id,
    // 0 when nothing was saved or the new kind has no window.
    std::uint32_t CloneInvoice(std::uint32_t typeId, std::uint32_t id, Gxdataspace::TDocumentType& kind,
                               const Clientcommons::TCloneChoice& choice, QWidget& caller);
    // The correction invoice of the stored invoice of the type id and id (to zero when nullify),
    // edited over caller; its id, 0 when nothing was saved.
    std::uint32_t CorrectInvoice(std::uint32_t typeId, std::uint32_t id, bool nullify, QWidget& caller);
    // Sets the list's new-document, open, clone and correct hooks to these windows; before the
    // list's texts are loaded, which enable its commands.
    void Bind(Clientinvoicelists::TInvoicesListWnd& list);
    // The fiscal receipt window, the editor of the fiscal receipts list; made at its first use.
    Clientsales::TInvoiceBaseWnd& FiscalReceiptWindow() { return Window(FiscalReceiptEditor()); }
    // Sets the fiscal receipts list's new, clone and draw-invoice hooks to these windows.
    void Bind(Clientinvoicelists::TFiscalReceiptsListWnd& list);
    // Runs after every save in any of the windows: refreshes the open lists a saved invoice may
    // change.
    void SetRefreshLists(std::function<void()> refresh);
    // The KSeF operations behind the windows' KSeF button; the program's, it outlives the windows.
    void SetKsefCommands(Clientsales::TKsefInvoiceCommands* commands);
    // Shows a document's payments over its window, the host of the payment documents made there;
    // true when the payments were changed.
    using TShowPayments = std::function<bool(Gxdataspace::TBasicInvoice& document, Clientsales::TInvoiceBaseWnd& host)>;
    void SetShowPayments(TShowPayments show);
    // Opens the company's seller data; true when they were stored. The windows offer it to
    // administrators when the seller is missing.
    void SetEditCompanySeller(std::function<bool()> edit) { FEditCompanySeller = std::move(edit); }
    // Edits the goods dispatched note drawn from a sale document over caller; the note's saved id,
    // 0 when it was not saved. The fiscal receipts list and window draw their notes through it.
    using TDrawDispatchedNote = std::function<std::uint32_t(const Gxdataspace::TSaleDocument& sale, QWidget& caller)>;
    void SetDrawDispatchedNote(TDrawDispatchedNote draw) { FDrawDispatchedNote = std::move(draw); }

private:
    Clientsales::TInvoiceBaseWnd& Window(const TInvoiceEditorRow& row);
    bool EditNew(const TInvoiceEditorRow& row, Datacore::TBasicDataObject& object,
                 Clientcommons::TEditMode mode);
    Clientcommons::TFactoryContext FactoryContext();
    // The invoice drawn from a fiscal receipt, edited in the regular invoice window over caller;
    // its id, 0 when it was not saved.
    std::uint32_t EditDrawnInvoice(Gxdataspace::TRegularInvoice& invoice, QWidget& caller);
    // Runs work with caller as the modal parent of the windows it opens.
    template <typename TWork> auto WithCaller(QWidget& caller, TWork work);
    Clientinvoicelists::TInvoicesPickWnd& InvoicesPick();
    // Asks which kind a new correction invoice corrects; made at its first use and kept, so that
    // the last choice stays.
    Clientsales::TNewCrtInvoiceCITypeWnd& CorrectedKindQuestion();
    // The charges and deductions of every invoice window; made at its first use and kept.
    Clientsales::TSettlementsWnd& SettlementsWindow();
    // The order data of down-payment and final invoices; made at its first use and kept.
    Clientsales::TOrderMetricsWnd& OrderMetricsWindow();

    Clientcommons::TServerConnection& FConnection;
    Clientcommons::TObjectStore FStore{FConnection};
    Companysettings::TMySettings& FSettings;
    QWidget& FOwner;
    Clientcommons::TRegisteredDocumentEditor FEditor;
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> FProductsPick;
    std::unique_ptr<Clientdictionaries::TCustomersPickWnd> FCustomersPick;
    // By the object type of the table's rows.
    std::map<std::uint16_t, std::unique_ptr<Clientsales::TInvoiceBaseWnd>> FWindows;
    std::unique_ptr<Clientinvoicelists::TInvoicesPickWnd> FInvoicesPick;
    std::unique_ptr<Clientsales::TNewCrtInvoiceCITypeWnd> FCorrectedKindQuestion;
    std::unique_ptr<Clientsales::TSettlementsWnd> FSettlementsWindow;
    std::unique_ptr<Clientsales::TOrderMetricsWnd> FOrderMetricsWindow;
    std::function<void()> FRefreshLists;
    Clientsales::TKsefInvoiceCommands* FKsefCommands = nullptr;
    TShowPayments FShowPayments;
    std::function<bool()> FEditCompanySeller;
    TDrawDispatchedNote FDrawDispatchedNote;
    // The window that asked for the invoice being made, for the editor's modal parent.
    QWidget* FCaller = nullptr;
};

} // namespace Velmocommons
