#include "client/accountingdocs/interestnotes/InterestNoteWindows.h"

#include "client/accountingdocs/interestnotes/InterestNoteWnd.h"
#include "client/accountingdocs/interestnotes/InterestNotesListWnd.h"
#include "client/accountingdocs/paymentdocs/PaymentWnd.h"
#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"
#include "client/commons/documentfactories/VindicationFactories.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/objectwindows/editwindows/KeptDocumentWindow.h"
#include "client/objectwindows/editwindows/WindowDocumentEditor.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/interestnotes/InterestNote.h"

namespace Clientaccountingdocs {

namespace {

using Velmocommons::TWindowLifetime;
using TContext = Velmocommons::TWindowRegistry::TContext;

} // namespace

void RegisterInterestNoteWindows(Velmocommons::TWindowRegistry& windows)
{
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
    windows.Register("InterestNotesListWnd", TWindowLifetime::Child, [](TContext& c) {
        auto& notes = c.Windows.Kept<TInterestNoteWnd>("InterestNoteWnd");
        auto* list = new TInterestNotesListWnd(c.Connection, c.Settings, &notes);
        list->NewNote = [&notes, list] { return NewInterestNoteDocument(notes, list); };
        list->CloneNote = [&notes, list](std::uint32_t id) { return CloneInterestNoteDocument(notes, id, list); };
        list->SaveCustomSettings = c.SaveCustomSettings;
        return list;
    });
    windows.Documents().Register(Gxdataspace::TInterestNote::TypeId, Velmocommons::EditInKeptWindow(windows, "InterestNoteWnd"));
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
