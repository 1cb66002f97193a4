/*
 * Keeps one lasting window per kind of sale document and runs it modally for new, cloned,
 * corrected and stored documents. A table maps data object types and document kinds to windows;
 * the constructor registers a callback per row with FEditor. For a new document WithCaller notes
 * the asking window in FCaller, a document factory makes the object, and FEditor leads back to
 * EditNew, which shows it in the window of its type. Stored documents take a shorter path, from
 * kind to row to the window's own EditObject. Hooks set on the windows and lists lead back into
 * the same methods.
 */
#include "client/app/mainwindow/InvoiceWindows.h"
#include "shared/datamodel/documents/BasicInvoice.h"

#include "client/commons/paymentdocs/StoredParent.h"
#include "client/commons/clones/InvoiceCorrection.h"
#include "client/commons/clones/InvoiceClones.h"
#include "client/commons/connection/ServerConnection.h"
#include "client/commons/factories/InvoiceFactory.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/invoicelists/fiscalreceipts/FiscalReceiptsListWnd.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "client/invoicelists/windows/InvoicesPickWnd.h"
#include "client/sales/corrections/CrtInvoiceWnd.h"
#include "client/sales/corrections/CrtNoteWnd.h"
#include "client/sales/dailyreport/DailyReportWnd.h"
#include "client/sales/dialogs/NewCrtInvoiceCITypeWnd.h"
#include "client/sales/editor/MarginInvoiceWnd.h"
#include "client/sales/editor/RRInvoiceWnd.h"
#include "client/sales/editor/ReceiptWnd.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/sales/fiscalreceipt/FiscalReceiptWnd.h"
#include "client/commons/documentfactories/FiscalReceiptFactories.h"
#include "shared/companysettings/fiscal/FiscalDevice.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "client/sales/rules/RegularInvoiceControls.h"
#include "client/sales/settlements/SettlementsWnd.h"
#include "client/sales/chains/OrderMetricsWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <algorithm>
#include <optional>

namespace Velmocommons {

namespace {

// Fits the windows whose constructor takes all four parts in this order; the table uses a lambda
// where a window takes fewer.
template <typename TWindow>
std::unique_ptr<Clientsales::TInvoiceBaseWnd> MakeEditor(const TInvoiceEditorParts& parts)
{
    // The customers pick stays a pointer because it may be null, while the other three are
    // references.
    return std::make_unique<TWindow>(parts.connection, parts.settings, parts.productsPick, parts.customersPick);
}

// Gives the window its modal parent and the object for one showing, also when it raises.
class TShowingScope
{
public:
    // The object stays the caller's: the window gets just its address, so the object must live
    // until this scope ends.
    TShowingScope(Clientsales::TInvoiceBaseWnd& window, QWidget* caller, Datacore::TBasicDataObject& object)
        : FWindow(window)
    {
        FWindow.InitializeDynamicPopup(caller);
        FWindow.FExternalObject = &object;
        FWindow.FObjectId = object.GetId();
        FWindow.FLoadReadOnly = false;
    }
    ~TShowingScope()
    {
        // The window is kept after the showing, so the pointer must go before the caller destroys
        // the object; otherwise a later opening by id would find a dangling one.
        FWindow.FExternalObject = nullptr;
        FWindow.UninitializeDynamicPopup();
    }
    // A copy would undo the popup set-up twice, once per destructor.
    TShowingScope(const TShowingScope&) = delete;
    TShowingScope& operator=(const TShowingScope&) = delete;

private:
    Clientsales::TInvoiceBaseWnd& FWindow;
};

} // namespace

// Rows are looked up by object type when a new document is edited and by kind when a stored one is
// opened, so a kind should stand in one row: the search by kind takes the first match.
const std::vector<TInvoiceEditorRow>& InvoiceEditors()
{
    // Static and const, so the rows never move: the constructor's callbacks hold references to
    // them and InvoiceEditorOfKind returns pointers to them.
    static const std::vector<TInvoiceEditorRow> rows{
        {Gxdataspace::TRegularInvoice::TypeId,
         {Clientsales::RegularInvoiceKinds.begin(), Clientsales::RegularInvoiceKinds.end()},
         MakeEditor<Clientsales::TRegularInvoiceWnd>},
        {Gxdataspace::TCrtInvoice::TypeId,
         {Gxdataspace::TCrtInvoice::Kind},
         [](const TInvoiceEditorParts& parts) -> std::unique_ptr<Clientsales::TInvoiceBaseWnd> {
             return std::make_unique<Clientsales::TCrtInvoiceWnd>(parts.connection, parts.settings,
                                                                  parts.productsPick, parts.customersPick);
         }},
        {Gxdataspace::TCrtNote::TypeId,
         {Gxdataspace::TCrtNote::Kind},
         [](const TInvoiceEditorParts& parts) -> std::unique_ptr<Clientsales::TInvoiceBaseWnd> {
             // This window takes no products pick.
             return std::make_unique<Clientsales::TCrtNoteWnd>(parts.connection, parts.settings,
                                                               parts.customersPick);
         }},
        {Gxdataspace::TMarginInvoice::TypeId,
         {Gxdataspace::TMarginInvoice::Kind},
         MakeEditor<Clientsales::TMarginInvoiceWnd>},
        {Gxdataspace::TReceipt::TypeId, {Gxdataspace::TReceipt::Kind}, MakeEditor<Clientsales::TReceiptWnd>},
        {Gxdataspace::TRRInvoice::TypeId, {Gxdataspace::TRRInvoice::Kind}, MakeEditor<Clientsales::TRRInvoiceWnd>},
        {Gxdataspace::TDailyReport::TypeId,
         {Gxdataspace::TDailyReport::Kind},
         [](const TInvoiceEditorParts& parts) -> std::unique_ptr<Clientsales::TInvoiceBaseWnd> {
             // This window takes no customers pick.
             return std::make_unique<Clientsales::TDailyReportWnd>(parts.connection, parts.settings,
                                                                   parts.productsPick);
         }},
    };
    return rows;
}

// Kept apart from InvoiceEditors, so code that walks that table does not meet it: the constructor
// registers this row by itself, and DrawFromNotes tests for its kind before the table is asked.
const TInvoiceEditorRow& FiscalReceiptEditor()
{
    // Fiscal receipts print on the program's fiscal device registry.
    static const TInvoiceEditorRow row{
        Gxdataspace::TFiscalReceipt::TypeId,
        {Gxdataspace::TFiscalReceipt::Kind},
        [](const TInvoiceEditorParts& parts) -> std::unique_ptr<Clientsales::TInvoiceBaseWnd> {
            return std::make_unique<Clientsales::TFiscalReceiptWnd>(parts.connection, parts.settings, parts.productsPick,
                                                                    Companysettings::FiscalDevice());
        }};
    return row;
}

// Searches the kinds of one row after another. The pointer leads into the static table, so it
// stays valid for the run and must not be deleted.
const TInvoiceEditorRow* InvoiceEditorOfKind(Gxdataspace::TDocumentType kind)
{
    const std::vector<TInvoiceEditorRow>& rows = InvoiceEditors();
    const auto row = std::ranges::find_if(rows, [kind](const TInvoiceEditorRow& r) {
        return std::ranges::find(r.kinds, kind) != r.kinds.end();
    });
    return row != rows.end() ? &*row : nullptr;
}

// The picks are made at once, since every editor row may ask for them through Window, while the
// editor windows wait for their first use. The callbacks below hold this, which is one reason the
// class cannot be copied.
TInvoiceWindows::TInvoiceWindows(Clientcommons::TServerConnection& connection,
                                 Companysettings::TMySettings& settings, TObjectEditor& productEditor,
                                 TObjectEditor& customerEditor,
                                 Clientdictionaries::TCustomersListViewWnd& customersView, QWidget& owner)
    : FConnection(connection), FSettings(settings), FOwner(owner),
      FProductsPick(std::make_unique<Clientdictionaries::TProductsPickWnd>(connection, productEditor)),
      FCustomersPick(
          std::make_unique<Clientdictionaries::TCustomersPickWnd>(connection, customerEditor, customersView))
{
    for (const TInvoiceEditorRow& row : InvoiceEditors()) {
        // The capture of row refers to the element of the static table, not to the loop's
        // variable, so it still holds after the constructor returns.
        FEditor.RegisterWindow(
            row.objectType, [this, &row](Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode) {
                return EditNew(row, object, mode);
            });
    }
    FEditor.RegisterWindow(Gxdataspace::TFiscalReceipt::TypeId,
                           [this](Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode) {
                               return EditNew(FiscalReceiptEditor(), object, mode);
                           });
    // Runs when a correcting invoice needs to know what it corrects. Both a cancelled dialog and
    // an accepted one with kind 0 give an empty answer, so a caller never receives 0 as a kind.
    FEditor.SetCorrectedTypeQuestion([this]() -> std::optional<std::uint32_t> {
        Clientsales::TNewCrtInvoiceCITypeWnd& question = CorrectedKindQuestion();
        if (question.exec() != QDialog::Accepted || question.GetCorrectedKind() == 0)
            return std::nullopt;
        return question.GetCorrectedKind();
    });
}

Clientsales::TNewCrtInvoiceCITypeWnd& TInvoiceWindows::CorrectedKindQuestion()
{
    // Made late so that its parent, FOwner, is used just when the question is first asked.
    if (FCorrectedKindQuestion == nullptr)
        FCorrectedKindQuestion = std::make_unique<Clientsales::TNewCrtInvoiceCITypeWnd>(&FOwner);
    return *FCorrectedKindQuestion;
}

// Defined here, where the window types are complete: the header only declares them, and unique_ptr
// needs the full type to delete its object.
TInvoiceWindows::~TInvoiceWindows() = default;

bool TInvoiceWindows::HasWindowForKind(std::uint32_t kind)
{
    return InvoiceEditorOfKind(kind) != nullptr;
}

void TInvoiceWindows::SetRefreshLists(std::function<void()> refresh)
{
    FRefreshLists = std::move(refresh);
    // Windows already made get the new callback here; those made later take it from FRefreshLists
    // in Window. Both places are needed, as the call may come before or after a window's first
    // use.
    for (const auto& [type, window] : FWindows) {
        window->RefreshLists = FRefreshLists;
    }
}

void TInvoiceWindows::SetKsefCommands(Clientsales::TKsefInvoiceCommands* commands)
{
    // Handled like the refresh callback: stored for windows still to be made and handed to those
    // that exist. The pointer is not owned.
    FKsefCommands = commands;
    for (const auto& [type, window] : FWindows) {
        window->KsefCommands = FKsefCommands;
    }
}

void TInvoiceWindows::SetShowPayments(TShowPayments show)
{
    // Nothing is handed to the windows here, because their hook reads FShowPayments at each call.
    FShowPayments = std::move(show);
}

// FEditor's callbacks carry no window, so the caller travels in FCaller for the length of work and
// EditNew reads it there. The template must stand above its uses in this file, since its return
// type is deduced from the body.
template <typename TWork> auto TInvoiceWindows::WithCaller(QWidget& caller, TWork work)
{
    FCaller = &caller;
    struct TCallerReset
    {
        QWidget*& caller;
        // Resets on a normal return and on an exception alike, so no later showing gets a stale
        // parent. It resets to null, not to an earlier caller; EditNew reads FCaller before its
        // window runs, so a nested call from that window does not alter the parent already given.
        ~TCallerReset() { caller = nullptr; }
    } const reset{FCaller};
    return work();
}

// Returns the kept window of the row's object type, making and wiring it at the first call. Kinds
// that share a row share the window and whatever state is left in it.
Clientsales::TInvoiceBaseWnd& TInvoiceWindows::Window(const TInvoiceEditorRow& row)
{
    // A reference to the map's slot: for a type not yet seen the map adds an empty pointer, which
    // is filled below.
    std::unique_ptr<Clientsales::TInvoiceBaseWnd>& window = FWindows[row.objectType];
    if (window != nullptr) {
        return *window;
    }
    window = row.make({FConnection, FSettings, *FProductsPick, FCustomersPick.get()});
    window->RefreshLists = FRefreshLists;
    window->KsefCommands = FKsefCommands;
    Clientsales::TInvoiceBaseWnd& made = *window;
    // Reads FShowPayments when called, so it may be set after the window is made. While it is
    // empty the answer is false, meaning no payments were changed.
    made.ShowPaymentsWindow = [this](Gxdataspace::TBasicInvoice& document, Clientsales::TInvoiceBaseWnd& host) {
        return FShowPayments && FShowPayments(document, host);
    };
    // The settlements and order metrics windows are asked for inside the hooks, so they are made
    // when first opened, not with the editor.
    made.ShowSettlementsWindow = [this](Gxdataspace::TSettlementsList& list, Clientsales::TInvoiceBaseWnd& host) {
        return SettlementsWindow().Edit(list, host);
    };
    made.ShowOrderMetricsWindow = [this](Gxdataspace::TBasicInvoice& document, Clientsales::TInvoiceBaseWnd& host) {
        return OrderMetricsWindow().Edit(document, host);
    };
    // The base window lacks these hooks, so the cast picks out the one editor that draws invoices
    // and dispatched notes from a receipt.
    if (auto* receiptWindow = dynamic_cast<Clientsales::TFiscalReceiptWnd*>(&made)) {
        receiptWindow->EditDrawnInvoice = [this](Gxdataspace::TRegularInvoice& invoice, QWidget& caller) {
            return EditDrawnInvoice(invoice, caller);
        };
        receiptWindow->RefreshInvoiceLists = [this] {
            // The callback may be empty, and calling an empty std::function throws.
            if (FRefreshLists)
                FRefreshLists();
        };
        // Takes the hook as it stands now, unlike the payments hook, so SetDrawDispatchedNote must
        // be called before the receipt window's first use.
        receiptWindow->EditDrawnGdn = FDrawDispatchedNote;
    }
    if (auto* invoiceWindow = dynamic_cast<Clientsales::TRegularInvoiceWnd*>(&made)) {
        invoiceWindow->IssueFiscalReceipt = [this](Gxdataspace::TRegularInvoice& invoice, QWidget& caller) {
            // The receipt is made from this invoice and runs over the invoice's window. Capturing
            // by reference is enough, as the work ends before WithCaller returns.
            return WithCaller(caller,
                              [&] { return Clientcommons::NewFiscalReceipt(&invoice, nullptr, FactoryContext()); });
        };
    }
    // The hook may refer to made because it is stored in that same window and goes with it.
    made.PickStoredDocument =
        [this, &made](std::uint32_t kindFilter) -> std::optional<Clientsales::TStoredDocument> {
        Clientinvoicelists::TInvoicesPickWnd& pick = InvoicesPick();
        // The pick window is shared and kept, so the kinds of the previous search must be removed
        // first.
        pick.DocumentKinds.clear();
        for (std::uint32_t kind = 1; kind <= 25; ++kind) {
            // Bit n of the filter stands for kind n. A filter of 10 (binary 1010) has bits 1 and 3
            // set, so kinds 1 and 3 are inserted; bit 0 and bits above 25 are ignored.
            if ((kindFilter & (1u << kind)) != 0) {
                pick.DocumentKinds.insert(kind);
            }
        }
        const std::optional<Clientinvoicelists::TPickedInvoice> picked = pick.PickInvoice(made);
        if (!picked) {
            return std::nullopt;
        }
        return Clientsales::TStoredDocument{picked->kind, picked->id};
    };
    return made;
}

// FEditor's callbacks end here for each registered type. The object is new and not loaded by id,
// so it is handed to the window directly; the result is true when the dialog was accepted.
bool TInvoiceWindows::EditNew(const TInvoiceEditorRow& row, Datacore::TBasicDataObject& object,
                              Clientcommons::TEditMode mode)
{
    Clientsales::TInvoiceBaseWnd& window = Window(row);
    // Only an administrator may change the company's settings; the user may have changed since.
    const std::optional<Clientcommons::TSessionUser> user = FConnection.User();
    // Without a session user the hook is empty too. It is assigned at every showing because the
    // kept window may still hold the one given under an earlier login.
    window.EditCompanySeller = user && user->Privileges == 1 ? FEditCompanySeller : std::function<bool()>();
    // Must be a named local that lives past exec: it attaches the object and the parent now and
    // detaches them on return. FOwner is the parent when no caller was noted.
    const TShowingScope showing(window, FCaller != nullptr ? FCaller : &FOwner, object);
    window.SetEditMode(static_cast<int>(mode));
    return window.exec() == QDialog::Accepted;
}

// Built anew for each operation, so the customer assistant is that of the user logged in now, and
// 0 when there is none.
Clientcommons::TFactoryContext TInvoiceWindows::FactoryContext()
{
    const std::optional<Clientcommons::TSessionUser> user = FConnection.User();
    return {FSettings,
            FEditor,
            FStore,
            Clientcommons::CompanyCountryRule(),
            &Gxdataspace::Currencies(),
            user ? static_cast<std::uint32_t>(user->CustomerAssistant) : 0};
}


std::uint32_t TInvoiceWindows::NewInvoice(Gxdataspace::TDocumentType& kind, bool duplicate, QWidget& caller)
{
    // Tested before the factory runs, so a kind without a window makes no document and leaves kind
    // unchanged.
    if (!HasWindowForKind(kind)) {
        return 0;
    }
    return WithCaller(caller, [&] {
        return Clientcommons::NewInvoice(kind, duplicate, nullptr, nullptr, FactoryContext());
    });
}

std::uint32_t TInvoiceWindows::NewFiscalReceipt(QWidget& caller)
{
    // Needs no test for a window, since the constructor registers the fiscal receipt's editor.
    // Both null arguments mean that no source is given, whereas IssueFiscalReceipt passes an
    // invoice as the first.
    return WithCaller(caller, [&] { return Clientcommons::NewFiscalReceipt(nullptr, nullptr, FactoryContext()); });
}

std::uint32_t TInvoiceWindows::CloneInvoice(std::uint32_t typeId, std::uint32_t id,
                                            Gxdataspace::TDocumentType& kind,
                                            const Clientcommons::TCloneChoice& choice, QWidget& caller)
{
    // The asked kind is not tested here; kind goes by reference to the factory, which may write it
    // back.
    return WithCaller(
        caller, [&] { return Clientcommons::CloneInvoice(typeId, id, kind, choice, FactoryContext()); });
}

std::uint32_t TInvoiceWindows::CorrectInvoice(std::uint32_t typeId, std::uint32_t id, bool nullify,
                                              QWidget& caller)
{
    return WithCaller(caller,
                      [&] { return Clientcommons::MakeInvoiceCorrection(typeId, id, nullify, FactoryContext()); });
}

std::uint32_t TInvoiceWindows::DrawFromNotes(Gxdataspace::TDocumentType kind,
                                             const std::vector<const Gxdataspace::TStockManagingDocument*>& notes,
                                             QWidget& caller)
{
    // Must come before the table test below, because the fiscal receipt's row is not in that
    // table.
    if (kind == Gxdataspace::TFiscalReceipt::Kind) {
        // One receipt comes from exactly one note: an empty list or two notes give 0 and no window
        // opens. The test also guards front(), which needs a non-empty list.
        return notes.size() != 1 ? 0 : WithCaller(caller, [&] {
            return Clientcommons::NewFiscalReceiptFromNote(*notes.front(), FactoryContext());
        });
    }
    if (!HasWindowForKind(kind)) {
        return 0;
    }
    return WithCaller(caller, [&] { return Clientcommons::NewInvoiceFromNotes(kind, notes, FactoryContext()); });
}

std::uint32_t TInvoiceWindows::EditNewDocument(Gxdataspace::TBasicInvoice& document, QWidget& caller)
{
    // The document tells its own kind through its header, so that must be filled in before the
    // call.
    if (!HasWindowForKind(document.Header<"document_type">().GetValue())) {
        return 0;
    }
    return WithCaller(caller, [&] { return Clientcommons::EditObjectModal(FEditor, document); });
}

bool TInvoiceWindows::EditNewOver(Datacore::TBasicDataObject& document, Clientcommons::TEditMode mode,
                                  QWidget& caller)
{
    // Goes by the object's registered type and not by its kind, and returns whether it was saved
    // instead of an id.
    return WithCaller(caller, [&] { return FEditor.EditModal(document, mode); });
}

bool TInvoiceWindows::EditInvoice(std::uint32_t kind, std::uint32_t id, QWidget& caller)
{
    const TInvoiceEditorRow* row = InvoiceEditorOfKind(kind);
    // Neither FEditor nor FCaller takes part: the window gets the caller and the id directly. An
    // unknown kind gives false before any window is made.
    return row != nullptr && Window(*row).EditObject(caller, id);
}
// Goes from link to type and id, then to the stored document's kind, then to the window. Each step
// that finds nothing ends in false.
bool TInvoiceWindows::EditLinkedParent(std::uint32_t parentLink, QWidget& caller)
{
    Clientcommons::TObjectStore store(FConnection);
    const std::vector<std::string> reply =
        store.Extended(Protocol::TExtendedAction::GetDocumentLinks, {{"id", std::to_string(parentLink)}});
    // An empty reply is passed on as an empty string, since front() needs at least one element.
    const std::optional<Clientcommons::TLinkedParent> parent =
        Clientcommons::LinkedParentOfReply(reply.empty() ? std::string() : reply.front());
    // The order matters: parent may be read only once it is known to hold a value. Asking for
    // existence first keeps Load from being called for a document that is gone.
    if (!parent || !store.Exists(parent->typeId, parent->id)) {
        return false;
    }
    // The window is chosen by the document's kind, which only the stored document tells.
    std::unique_ptr<Datacore::TBasicDataObject> object = Datacore::CreateDataObject(parent->typeId, false);
    // Also null when no object was created, as dynamic_cast of a null pointer gives null, so the
    // one test below covers both cases.
    auto* document = dynamic_cast<Gxdataspace::TBasicDocument*>(object.get());
    if (document == nullptr) {
        return false;
    }
    document->SetId(parent->id);
    // Loaded for reading, just to learn the kind; this object is dropped on return and the window
    // opens the document by its id.
    store.Load(*document, Clientcommons::TLoadMode::Read);
    return EditInvoice(document->Header<"document_type">().GetValue(), parent->id, caller);
}

Clientinvoicelists::TInvoicesPickWnd& TInvoiceWindows::InvoicesPick()
{
    // One pick window serves the number search of all the editors, so whoever uses it must set
    // DocumentKinds anew.
    if (FInvoicesPick == nullptr) {
        FInvoicesPick = std::make_unique<Clientinvoicelists::TInvoicesPickWnd>(FConnection);
    }
    return *FInvoicesPick;
}

Clientsales::TSettlementsWnd& TInvoiceWindows::SettlementsWindow()
{
    if (FSettlementsWindow == nullptr) {
        FSettlementsWindow = std::make_unique<Clientsales::TSettlementsWnd>();
    }
    return *FSettlementsWindow;
}

Clientsales::TOrderMetricsWnd& TInvoiceWindows::OrderMetricsWindow()
{
    if (FOrderMetricsWindow == nullptr) {
        FOrderMetricsWindow = std::make_unique<Clientsales::TOrderMetricsWnd>(FConnection, *FProductsPick, FSettings);
    }
    return *FOrderMetricsWindow;
}

// The hooks refer to the list and to this object, so both must be alive when a command runs. The
// list itself is the modal parent, except in EditNewInvoice, where the list names the caller.
void TInvoiceWindows::Bind(Clientinvoicelists::TInvoicesListWnd& list)
{
    list.NewDocument = [this, &list](Gxdataspace::TDocumentType& kind) {
        // The list's command for a new document never asks for a duplicate, hence false; kind is
        // passed on by reference, so a change reaches the list.
        return NewInvoice(kind, false, list);
    };
    list.OpenDocument = [this, &list](std::uint32_t kind, std::uint32_t id) {
        return EditInvoice(kind, id, list);
    };
    list.CloneDocument = [this, &list](const Clientinvoicelists::TListedDocument& document,
                                       Gxdataspace::TDocumentType& kind,
                                       const Clientcommons::TCloneChoice& choice) {
        return CloneInvoice(document.typeId, document.id, kind, choice, list);
    };
    list.CorrectDocument = [this, &list](const Clientinvoicelists::TListedDocument& document, bool nullify) {
        return CorrectInvoice(document.typeId, document.id, nullify, list);
    };
    list.EditNewInvoice = [this](Gxdataspace::TSaleDocument& invoice, QWidget& caller) {
        return EditNewDocument(invoice, caller);
    };
}

void TInvoiceWindows::Bind(Clientinvoicelists::TFiscalReceiptsListWnd& list)
{
    list.NewReceipt = [this](QWidget& caller) { return NewFiscalReceipt(caller); };
    list.CloneReceipt = [this](std::uint32_t id, QWidget& caller) {
        // Calls the factory directly: the receipt's id is enough, as no type or kind has to be
        // chosen.
        return WithCaller(caller, [&] { return Clientcommons::CloneFiscalReceipt(id, FactoryContext()); });
    };
    list.EditDrawnInvoice = [this](Gxdataspace::TRegularInvoice& invoice, QWidget& caller) {
        return EditDrawnInvoice(invoice, caller);
    };
    // Takes the hook as it stands at binding, so SetDrawDispatchedNote must be called before this
    // Bind.
    list.DrawDispatchedNote = FDrawDispatchedNote;
}

// Shared by the receipt window and the receipts list. It prepares the kept regular invoice window
// first and then edits through FEditor, which reaches the same window by the object's type.
std::uint32_t TInvoiceWindows::EditDrawnInvoice(Gxdataspace::TRegularInvoice& invoice, QWidget& caller)
{
    // The row is used without a null test and the window is cast statically, so the invoice's kind
    // must already be set and be one of RegularInvoiceKinds.
    auto& window = static_cast<Clientsales::TRegularInvoiceWnd&>(Window(*InvoiceEditorOfKind(invoice.Header<"document_type">().GetValue())));
    // The invoice of a receipt gets no receipt of its own and is never internal.
    window.FiscalRelated = true;
    struct TRelatedReset
    {
        Clientsales::TRegularInvoiceWnd& window;
        // The window is kept for ordinary invoices too, so the flag must fall even when editing
        // throws; left set, it would apply to the next invoice shown there.
        ~TRelatedReset() { window.FiscalRelated = false; }
    } const reset{window};
    return WithCaller(caller, [&] { return Clientcommons::EditObjectModal(FEditor, invoice); });
}

} // namespace Velmocommons
