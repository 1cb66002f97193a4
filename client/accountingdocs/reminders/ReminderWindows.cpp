/*
 * Registers the reminder editor and the reminders' list with the window registry and starts new or
 * copied reminders. There is one kept editor: the registry's open function, the list's callbacks
 * and the editing of saved reminders all go through it. New and copied documents come from the
 * factories, which get the window wrapped as a document editor and return the saved id.
 */
#include "client/accountingdocs/reminders/ReminderWindows.h"

#include "client/accountingdocs/reminders/ReminderWnd.h"
#include "client/accountingdocs/reminders/RemindersListWnd.h"
#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"
#include "client/commons/documentfactories/VindicationFactories.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/objectwindows/editwindows/KeptDocumentWindow.h"
#include "client/objectwindows/editwindows/WindowDocumentEditor.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/vindication/Reminder.h"

namespace Clientaccountingdocs {

namespace {

using Velmocommons::TWindowLifetime;
using TContext = Velmocommons::TWindowRegistry::TContext;

} // namespace

void RegisterReminderWindows(Velmocommons::TWindowRegistry& windows)
{
    windows.Register(
        "ReminderWnd", TWindowLifetime::Kept,
        [](TContext& c) {
            // The recipient's pick window lives as long as the reminder window, beside it.
            auto* customers = new Clientdictionaries::TCustomersPickWnd(
                c.Connection, c.Windows.Kept<Velmocommons::TObjectEditor>("CustomerWnd"),
                c.Windows.Kept<Clientdictionaries::TCustomersListViewWnd>("CustomersListViewWnd"), &c.Owner);
            return new TReminderWnd(c.Connection, c.Settings,
                                    c.Windows.Kept<TOverdueInvoicesPickWnd>("OverdueInvoicesPickWnd"), customers,
                                    &c.Owner);
        },
        [](QWidget& window, int kind) {
            // The registry hands over a plain QWidget; the cast to a reference throws
            // std::bad_cast if it is not the reminder window. The id returned is dropped here.
            NewReminderDocument(dynamic_cast<TReminderWnd&>(window), static_cast<std::uint32_t>(kind));
        });
    windows.Register("RemindersListWnd", TWindowLifetime::Child, [](TContext& c) {
        // Holding the editor by reference in the callbacks below depends on its Kept lifetime, as
        // the list is only a Child window.
        auto& reminders = c.Windows.Kept<TReminderWnd>("ReminderWnd");
        auto* list = new TRemindersListWnd(c.Connection, c.Settings, &reminders);
        // The list passes itself as the caller, so the editor opens over the list and not over its
        // own owner. The same holds for CloneReminder.
        list->NewReminder = [&reminders, list](std::uint32_t kind) {
            return NewReminderDocument(reminders, kind, list);
        };
        list->CloneReminder = [&reminders, list](std::uint32_t id) {
            return CloneReminderDocument(reminders, id, list);
        };
        return list;
    });
    // Ties the reminder's type id to the kept editor under the name registered above; the two
    // names must stay equal.
    windows.Documents().Register(Gxdataspace::TReminder::TypeId, Velmocommons::EditInKeptWindow(windows, "ReminderWnd"));
}

std::uint32_t NewReminderDocument(TReminderWnd& window, std::uint32_t kind, QWidget* caller)
{
    // The context refers to this local editor, so both must last until the factory call returns,
    // as they do here.
    Velmocommons::TWindowDocumentEditor editor(window, caller);
    const Clientcommons::TFactoryContext context{
        window.Settings(),          editor, window.Store(), Clientcommons::CompanyCountryRule(),
        &Gxdataspace::Currencies(), 0};
    return Clientcommons::NewReminder(kind, nullptr, nullptr, context);
}

std::uint32_t CloneReminderDocument(TReminderWnd& window, std::uint32_t id, QWidget* caller)
{
    Velmocommons::TWindowDocumentEditor editor(window, caller);
    const Clientcommons::TFactoryContext context{
        window.Settings(),          editor, window.Store(), Clientcommons::CompanyCountryRule(),
        &Gxdataspace::Currencies(), 0};
    // The factory call takes a kind as well, but the caller gets just the id, so the kind is not
    // read afterwards.
    Gxdataspace::TDocumentType kind{};
    return Clientcommons::CloneReminder(id, kind, context);
}

} // namespace Clientaccountingdocs
