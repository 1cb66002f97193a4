/*
 * Puts the goods note windows and their pick window into the registry under string names, with
 * lambdas that build them from the registry's context, and opens notes in them through the
 * document factories. OpenNew serves both note windows and forwards to NewGoodsNote, which checks
 * the kind against the window. The document type ids are bound to the same windows by name. New
 * notes are edited through an editor object that lives for one call, and the outcome comes back as
 * an id or 0.
 */
#include "client/warehouse/documents/WarehouseWindows.h"

#include "client/commons/documentfactories/GoodsNoteFactories.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/objectwindows/editwindows/KeptDocumentWindow.h"
#include "client/objectwindows/editwindows/WindowDocumentEditor.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/warehouse/documents/GoodsDispatchedNoteWnd.h"
#include "client/warehouse/documents/GoodsReceivedNoteWnd.h"
#include "client/warehouse/frames/InventoryDocumentsPickWnd.h"
#include "client/warehouse/rules/NoteKinds.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"

namespace Clientwarehouse {

namespace {

using Velmocommons::TWindowLifetime;
using TContext = Velmocommons::TWindowRegistry::TContext;

// Makes a new window on each call, so the two note windows do not share a products pick, while the
// customers pick comes from the registry by name.
Clientdictionaries::TProductsPickWnd& ProductsPick(TContext& c)
{
    // The pick window lives as long as the note window, beside it under the owner.
    return *new Clientdictionaries::TProductsPickWnd(c.Connection, c.Windows.Kept<Clientdictionaries::TProductWnd>("ProductWnd"),
                                                     &c.Owner);
}

Clientdictionaries::TCustomersPickWnd& PartiesPick(TContext& c)
{
    return c.Windows.Kept<Clientdictionaries::TCustomersPickWnd>("CustomersPickWnd");
}

// The reference cast throws std::bad_cast for a window that is not an inventory document window,
// so this opener suits just the note windows. The id of the saved note is dropped here.
void OpenNew(QWidget& window, int kind)
{
    NewGoodsNote(dynamic_cast<TInventoryDocumentBaseWnd&>(window), static_cast<std::uint32_t>(kind));
}

} // namespace

// Both callbacks are taken by value and moved into the builder of the dispatched note window,
// which keeps them until that window is made.
void RegisterWarehouseWindows(Velmocommons::TWindowRegistry& windows, TGoodsDispatchedNoteWnd::TDrawSaleDocument draw,
                              std::function<void(std::uint32_t kind, std::uint32_t id)> stored)
{
    windows.Register(
        "InventoryDocumentsPickWnd", TWindowLifetime::Kept,
        [](TContext& c) { return new TInventoryDocumentsPickWnd(c.Connection, &c.Owner); });
    windows.Register(
        "GoodsDispatchedNoteWnd", TWindowLifetime::Kept,
        [draw = std::move(draw), stored = std::move(stored)](TContext& c) {
            auto* window = new TGoodsDispatchedNoteWnd(c.Connection, c.Settings, ProductsPick(c), &PartiesPick(c), &c.Owner);
            // The name must be the one registered above for the pick window; the received note
            // window uses it too.
            window->CorrectedNotesPick = &c.Windows.Kept<TInventoryDocumentsPickWnd>("InventoryDocumentsPickWnd");
            // Copied and not moved: the lambda is not mutable, so its captures are const and stay
            // whole for another call.
            window->DrawSaleDocument = draw;
            window->SaleDocumentStored = stored;
            return window;
        },
        OpenNew);
    windows.Register(
        "GoodsReceivedNoteWnd", TWindowLifetime::Kept,
        [](TContext& c) {
            auto* window = new TGoodsReceivedNoteWnd(c.Connection, c.Settings, ProductsPick(c), &PartiesPick(c), &c.Owner);
            window->CorrectedNotesPick = &c.Windows.Kept<TInventoryDocumentsPickWnd>("InventoryDocumentsPickWnd");
            return window;
        },
        OpenNew);
    // These strings must match the names registered above, since they are the link between a
    // document type and its window.
    windows.Documents().Register(Gxdataspace::TGoodsDispatchedNote::TypeId, Velmocommons::EditInKeptWindow(windows, "GoodsDispatchedNoteWnd"));
    windows.Documents().Register(Gxdataspace::TGoodsReceivedNote::TypeId, Velmocommons::EditInKeptWindow(windows, "GoodsReceivedNoteWnd"));
}

std::uint32_t DrawDispatchedNote(TInventoryDocumentBaseWnd& window, const Gxdataspace::TSaleDocument& sale,
                                 QWidget& caller)
{
    Velmocommons::TWindowDocumentEditor editor(window, &caller);
    Gxdataspace::TGoodsDispatchedNote note;
    note.Header<"document_type">().SetValue(Gxdataspace::TGoodsDispatchedNote::Kind);
    Clientcommons::PrepareGoodsDispatchedNote(note, nullptr, nullptr, window.FactoryContext(editor));
    // Comes after the defaults are prepared, so whatever the sale document sets replaces a
    // default.
    sale.FillDerivedDocument(note);
    // The note is a local object, which works because the editing is modal and has ended before
    // this function returns.
    if (!editor.EditModal(note, Clientcommons::TEditMode::SaveAsNew))
        return 0;
    // The window may have made it a correction, which no sale document names.
    return note.Header<"document_type">().GetValue() == Gxdataspace::TGoodsDispatchedNote::Kind ? note.GetId() : 0;
}

// The window's type and the kind must agree. Kind 20 in a dispatched note window fails the first
// test by its kind and the second by the window's type, so the result is 0 and nothing opens.
std::uint32_t NewGoodsNote(TInventoryDocumentBaseWnd& window, std::uint32_t kind, QWidget* caller)
{
    Velmocommons::TWindowDocumentEditor editor(window, caller);
    const Clientcommons::TFactoryContext context = window.FactoryContext(editor);
    if (dynamic_cast<TGoodsDispatchedNoteWnd*>(&window) != nullptr && NoteKindIndex(DispatchedNoteKinds, kind) >= 0)
        return Clientcommons::NewGoodsDispatchedNote(kind, nullptr, nullptr, context);
    if (dynamic_cast<TGoodsReceivedNoteWnd*>(&window) != nullptr && NoteKindIndex(ReceivedNoteKinds, kind) >= 0)
        return Clientcommons::NewGoodsReceivedNote(kind, nullptr, nullptr, context);
    return 0;
}

} // namespace Clientwarehouse
