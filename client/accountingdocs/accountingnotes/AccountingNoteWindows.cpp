/*
 * Registers the note window and the notes' list, and runs the document factories that make or copy
 * a note with the window as their editor. New and clone both go through WithNoteFactoryContext,
 * which gathers the session's settings, store and user and registers EditNote for the note's type.
 * EditNote then binds the object to the window and runs it modally. One kept note window serves
 * the list, the registry and the document openers, so its object binding has to be undone after
 * each showing.
 */
#include "client/accountingdocs/accountingnotes/AccountingNoteWindows.h"

#include "client/accountingdocs/accountingnotes/AccountingNoteWnd.h"
#include "client/accountingdocs/accountingnotes/AccountingNotesListWnd.h"
#include "client/accountingdocs/paymentdocs/PaymentWnd.h"
#include "client/commons/connection/ServerConnection.h"
#include "client/commons/documentfactories/VindicationFactories.h"
#include "client/commons/factories/RegisteredDocumentEditor.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/objectwindows/editwindows/KeptDocumentWindow.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"

namespace Clientaccountingdocs {

namespace {

using Velmocommons::TWindowLifetime;
using TContext = Velmocommons::TWindowRegistry::TContext;

// Binds the factory's object to the window, runs the dialog and returns true only when it was
// accepted. The object stays the caller's and must live until exec returns.
bool EditNote(TAccountingNoteWnd& window, Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode)
{
    // A scope guard: its destructor clears the pointer on a normal return and on an exception
    // alike. Without it the kept window would go on pointing at an object its caller may already
    // have destroyed.
    struct TShowing
    {
        TAccountingNoteWnd& window;
        ~TShowing() { window.FExternalObject = nullptr; }
    } const showing{window};
    // The object, its id and the mode are all set before exec, because the window is reused and
    // still holds the values of its last showing.
    window.FExternalObject = &object;
    window.FObjectId = object.GetId();
    window.SetEditMode(static_cast<int>(mode));
    return window.exec() == QDialog::Accepted;
}

// The document factories' context for the note window: the company's settings and defaults, and the
// window as the editor of the notes they make.
template <typename TFactory> std::uint32_t WithNoteFactoryContext(TAccountingNoteWnd& window, TFactory factory)
{
    // The editor and the context are locals, and the editor's handler refers to the window, so a
    // factory may use them only during its call and must not store them.
    Clientcommons::TRegisteredDocumentEditor editor;
    editor.RegisterWindow(Gxdataspace::TAccountingNote::TypeId,
                          [&window](Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode) {
                              return EditNote(window, object, mode);
                          });
    // The user is optional: without one the customer assistant passed to the factory is 0.
    const std::optional<Clientcommons::TSessionUser> user = window.Connection().User();
    const Clientcommons::TFactoryContext context{window.Settings(),
                                                 editor,
                                                 window.Store(),
                                                 Clientcommons::CompanyCountryRule(),
                                                 &Gxdataspace::Currencies(),
                                                 user ? static_cast<std::uint32_t>(user->CustomerAssistant)
                                                      : 0};
    return factory(context);
}

} // namespace

// Stores the recipes for building the windows. The constructing lambdas look up other windows by
// name when they run, not at registration. Opening the note window through the registry starts a
// new note; the cast there is to a reference, so a window of another type would throw
// std::bad_cast instead of giving null.
void RegisterAccountingNoteWindows(Velmocommons::TWindowRegistry& windows)
{
    windows.Register(
        "AccountingNoteWnd", TWindowLifetime::Kept,
        [](TContext& c) {
            // The pick and payment dialogs live as long as the note window, beside it under the owner.
            auto* currencies = new Clientdictionaries::TCurrencySelectWnd(&c.Owner);
            // The customer editor and customer list are the registry's shared kept windows, so
            // this pick dialog uses the same ones as the rest of the program.
            auto* customers = new Clientdictionaries::TCustomersPickWnd(
                c.Connection, c.Windows.Kept<Velmocommons::TObjectEditor>("CustomerWnd"),
                c.Windows.Kept<Clientdictionaries::TCustomersListViewWnd>("CustomersListViewWnd"), &c.Owner);
            auto* payment = new TPaymentWnd(false, &c.Owner);
            return new TAccountingNoteWnd(c.Connection, c.Settings, *currencies, *payment, customers, &c.Owner);
        },
        [](QWidget& window, int) { NewAccountingNote(dynamic_cast<TAccountingNoteWnd&>(window)); });
    // The list is a child window and the note window a kept one, so the references to it captured
    // below stay valid while the list is open.
    windows.Register("AccountingNotesListWnd", TWindowLifetime::Child, [](TContext& c) {
        auto& notes = c.Windows.Kept<TAccountingNoteWnd>("AccountingNoteWnd");
        auto* list = new TAccountingNotesListWnd(c.Connection, c.Settings, &notes);
        // Both callbacks hand the list the id of the saved note, or 0, so it can tell whether
        // there is a new note to show.
        list->NewNote = [&notes] { return NewAccountingNote(notes); };
        list->CloneNote = [&notes](std::uint32_t id) { return CloneAccountingNote(notes, id); };
        list->SaveCustomSettings = c.SaveCustomSettings;
        return list;
    });
    // Notes opened by their document type go to the same kept window, found by its registered
    // name; that name has to match the one registered above.
    windows.Documents().Register(Gxdataspace::TAccountingNote::TypeId, Velmocommons::EditInKeptWindow(windows, "AccountingNoteWnd"));
}

std::uint32_t NewAccountingNote(TAccountingNoteWnd& window)
{
    return WithNoteFactoryContext(window, [](const Clientcommons::TFactoryContext& context) {
        // The qualified name picks the factory in Clientcommons; this function has the same name
        // but takes the window instead of a context.
        return Clientcommons::NewAccountingNote(nullptr, context);
    });
}

std::uint32_t CloneAccountingNote(TAccountingNoteWnd& window, std::uint32_t id)
{
    // The id is captured by value; the lambda runs before WithNoteFactoryContext returns, and the
    // saved copy's id comes straight back through it.
    return WithNoteFactoryContext(window, [id](const Clientcommons::TFactoryContext& context) {
        return Clientcommons::CloneAccountingNote(id, context);
    });
}

} // namespace Clientaccountingdocs
