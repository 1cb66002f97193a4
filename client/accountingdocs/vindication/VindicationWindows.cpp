#include "client/accountingdocs/vindication/VindicationWindows.h"

#include "client/accountingdocs/paymentdocs/PaymentWnd.h"
#include "client/accountingdocs/vindication/InterestNoteWnd.h"
#include "client/accountingdocs/vindication/ReminderWnd.h"
#include "client/accountingdocs/vindicationframes/OverdueInvoicesPickWnd.h"
#include "client/accountingdocs/vindicationlists/InterestNotesListWnd.h"
#include "client/accountingdocs/vindicationlists/RemindersListWnd.h"
#include "client/commons/documentfactories/VindicationFactories.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/objectwindows/editwindows/KeptDocumentWindow.h"
#include "client/objectwindows/editwindows/WindowDocumentEditor.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/vindication/Reminder.h"

namespace Clientaccountingdocs {

namespace {

using Velmocommons::TWindowLifetime;
using TContext = Velmocommons::TWindowRegistry::TContext;

} // namespace

void RegisterVindicationWindows(Velmocommons::TWindowRegistry& windows)
{
    windows.Register("OverdueInvoicesPickWnd", TWindowLifetime::Kept,
                     [](TContext& c) { return new TOverdueInvoicesPickWnd(c.Connection, &c.Owner); });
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
            NewReminderDocument(dynamic_cast<TReminderWnd&>(window), static_cast<std::uint32_t>(kind));
        });
    windows.Register(
        "InterestNoteWnd", TWindowLifetime::Kept,
        [](TContext& c) {
            // The recipient's pick and the payment dialog live as long as the note window, beside it.
            auto* customers = new Clientdictionaries::TCustomersPickWnd(
                c.Connection, c.Windows.Kept<Velmocommons::TObjectEditor>("CustomerWnd"),
                c.Windows.Kept<Clientdictionaries::TCustomersListViewWnd>("CustomersListViewWnd"), &c.Owner);
            auto* payment = new TPaymentWnd(false, &c.Owner);
            return new TInterestNoteWnd(c.Connection, c.Settings,
                                        c.Windows.Kept<TOverdueInvoicesPickWnd>("OverdueInvoicesPickWnd"), *payment,
                                        customers, &c.Owner);
        },
        [](QWidget& window, int) { NewInterestNoteDocument(dynamic_cast<TInterestNoteWnd&>(window)); });
    windows.Register("RemindersListWnd", TWindowLifetime::Child, [](TContext& c) {
        auto& reminders = c.Windows.Kept<TReminderWnd>("ReminderWnd");
        auto* list = new TRemindersListWnd(c.Connection, c.Settings, &reminders);
        list->NewReminder = [&reminders, list](std::uint32_t kind) {
            return NewReminderDocument(reminders, kind, list);
        };
        list->CloneReminder = [&reminders, list](std::uint32_t id) {
            return CloneReminderDocument(reminders, id, list);
        };
        return list;
    });
    windows.Register("InterestNotesListWnd", TWindowLifetime::Child, [](TContext& c) {
        auto& notes = c.Windows.Kept<TInterestNoteWnd>("InterestNoteWnd");
        auto* list = new TInterestNotesListWnd(c.Connection, c.Settings, &notes);
        list->NewNote = [&notes, list] { return NewInterestNoteDocument(notes, list); };
        list->CloneNote = [&notes, list](std::uint32_t id) { return CloneInterestNoteDocument(notes, id, list); };
        list->SaveCustomSettings = c.SaveCustomSettings;
        return list;
    });
    windows.Documents().Register(Gxdataspace::TReminder::TypeId, Velmocommons::EditInKeptWindow(windows, "ReminderWnd"));
    windows.Documents().Register(Gxdataspace::TInterestNote::TypeId, Velmocommons::EditInKeptWindow(windows, "InterestNoteWnd"));
}

std::uint32_t NewReminderDocument(TReminderWnd& window, std::uint32_t kind, QWidget* caller)
{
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
    Gxdataspace::TDocumentType kind{};
    return Clientcommons::CloneReminder(id, kind, context);
}

std::uint32_t NewInterestNoteDocument(TInterestNoteWnd& window, QWidget* caller)
{
    Velmocommons::TWindowDocumentEditor editor(window, caller);
    const Clientcommons::TFactoryContext context{
        window.Settings(),          editor, window.Store(), Clientcommons::CompanyCountryRule(),
        &Gxdataspace::Currencies(), 0};
    return Clientcommons::NewInterestNote(nullptr, context);
}

std::uint32_t CloneInterestNoteDocument(TInterestNoteWnd& window, std::uint32_t id, QWidget* caller)
{
    Velmocommons::TWindowDocumentEditor editor(window, caller);
    const Clientcommons::TFactoryContext context{
        window.Settings(),          editor, window.Store(), Clientcommons::CompanyCountryRule(),
        &Gxdataspace::Currencies(), 0};
    return Clientcommons::CloneInterestNote(id, context);
}

} // namespace Clientaccountingdocs
