/*
 * Connects the payment document windows to the window registry and runs them for callers. The
 * registry builds a window with MakeDocumentWindow and opens it through OpenNew for a new
 * document, while a stored one is reached by its type id. The payments window gets an editor for
 * each document kind, which ends in EditAttachedPaymentDocument. The windows are reused between
 * documents, so whatever a call lends to one has to be taken back before the call returns.
 */
#include "client/accountingdocs/paymentdocs/PaymentDocumentWindows.h"

#include "client/accountingdocs/paymentdocs/PaymentReceiptWnd.h"
#include "client/accountingdocs/paymentdocs/PaymentWnd.h"
#include "client/accountingdocs/paymentdocs/RemittanceWnd.h"
#include "client/commons/documentfactories/PaymentDocumentFactories.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/objectwindows/editwindows/EditWindowRules.h"
#include "client/objectwindows/editwindows/KeptDocumentWindow.h"
#include "client/objectwindows/editwindows/WindowDocumentEditor.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/sales/payments/InvoicePaymentsWnd.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/fieldnames/FieldIds.h"

namespace Clientaccountingdocs {

using Velmocommons::TWindowLifetime;
using TContext = Velmocommons::TWindowRegistry::TContext;

namespace {

// The pick window searches the customers by their name.
constexpr std::uint32_t CustomerNameColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();

// A payment document window with its own currency pick dialog and customers pick window, both
// beside it under the owner and living as long as it.
template <typename TWindow> TWindow* MakeDocumentWindow(TContext& c)
{
    // Made before the window because the window's constructor takes it by reference.
    auto* currencies = new Clientdictionaries::TCurrencySelectWnd(&c.Owner);
    auto* window = new TWindow(c.Connection, c.Settings, *currencies, &c.Owner);
    auto* customers = new Clientdictionaries::TCustomersPickWnd(
        c.Connection, c.Windows.Kept<Velmocommons::TObjectEditor>("CustomerWnd"),
        c.Windows.Kept<Clientdictionaries::TCustomersListViewWnd>("CustomersListViewWnd"), &c.Owner);
    // Captures the pointer by value; the pick window has the same owner as the document window
    // that calls it.
    window->PickCustomer = [customers](QWidget& caller) { return customers->PickOne(caller, CustomerNameColumn, 1); };
    return window;
}

// The opener gets a plain argument, but NewPaymentDocument writes the final kind back through a
// reference, hence the local copy, which is then dropped. The reference cast throws std::bad_cast
// if this opener is registered for a window of another class.
void OpenNew(QWidget& window, int argument)
{
    std::uint32_t kind = static_cast<std::uint32_t>(argument);
    NewPaymentDocument(dynamic_cast<TBasePaymentDocWnd&>(window), kind);
}

} // namespace

void RegisterPaymentDocumentWindows(Velmocommons::TWindowRegistry& windows)
{
    windows.Register("PaymentReceiptWnd", TWindowLifetime::Kept, MakeDocumentWindow<TPaymentReceiptWnd>, OpenNew);
    windows.Register("RemittanceWnd", TWindowLifetime::Kept, MakeDocumentWindow<TRemittanceWnd>, OpenNew);
    windows.Register("InvoicePaymentsWnd", TWindowLifetime::Kept, [](TContext& c) {
        // The payment dialogs live as long as the payments window, beside it under the owner.
        auto* payments = new Clientsales::TInvoicePaymentsWnd(c.Connection, c.Settings, *new TPaymentWnd(false, &c.Owner),
                                                              *new TPaymentWnd(true, &c.Owner), &c.Owner);
        // The returned editor outlives this factory call and its context, so it captures the
        // registry itself and not c. The name is kept as a bare pointer, which holds because the
        // callers pass string literals. The window is looked up at each edit, not here.
        const auto editorIn = [&windows = c.Windows](const char* window) {
            return [&windows, window](Datacore::TBasicDataObject& document, QWidget& parent) {
                return EditAttachedPaymentDocument(windows.Kept<TBasePaymentDocWnd>(window), document, parent);
            };
        };
        payments->SetDocumentEditor(Gxdataspace::KindCashReceived, editorIn("PaymentReceiptWnd"));
        // Cash received and cash paid out share one window; the slip carries its own kind.
        payments->SetDocumentEditor(Gxdataspace::KindCashPaidOut, editorIn("PaymentReceiptWnd"));
        payments->SetDocumentEditor(Gxdataspace::KindRemittance, editorIn("RemittanceWnd"));
        return payments;
    });
    // A slip has one type id for both cash kinds, so two registrations cover the three document
    // kinds.
    windows.Documents().Register(Gxdataspace::TPaymentReceipt::TypeId, Velmocommons::EditInKeptWindow(windows, "PaymentReceiptWnd"));
    windows.Documents().Register(Gxdataspace::TRemittanceForm::TypeId, Velmocommons::EditInKeptWindow(windows, "RemittanceWnd"));
}

// The editor is declared before the context that refers to it and outlives the factory call. The
// qualified name at the end selects the factory; without it the call would look among this
// namespace's functions.
std::uint32_t NewPaymentDocument(TBasePaymentDocWnd& window, std::uint32_t& kind)
{
    Velmocommons::TWindowDocumentEditor editor(window, nullptr);
    const Clientcommons::TFactoryContext context{window.Settings(), editor, window.Store(),
                                                 Clientcommons::CompanyCountryRule()};
    return Clientcommons::NewPaymentDocument(kind, nullptr, context);
}

// A window without a parent serves as its own owner, since AddExternalObject needs a widget
// reference. The id is used only after a successful save; otherwise the result is 0.
std::uint32_t EditNewPaymentDocument(TBasePaymentDocWnd& window, Gxdataspace::TPaymentDocument& document)
{
    std::int64_t id = 0;
    QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget() : &window;
    return window.AddExternalObject(*owner, document, id) ? static_cast<std::uint32_t>(id) : 0;
}

bool EditAttachedPaymentDocument(TBasePaymentDocWnd& window, Datacore::TBasicDataObject& document, QWidget& parent)
{
    // Declared before the popup is set up, so the cleanup also runs when a later step throws. The
    // result of exec() is worked out first, then the window lets go of the caller's document,
    // which it must not hold once this returns.
    struct TShowing
    {
        TBasePaymentDocWnd& window;
        ~TShowing()
        {
            window.FExternalObject = nullptr;
            window.UninitializeDynamicPopup();
        }
    } const showing{window};
    window.InitializeDynamicPopup(&parent);
    window.FExternalObject = &document;
    window.FObjectId = document.GetId();
    window.SetEditMode(Velmocommons::EditModeCallerObject);
    return window.exec() == QDialog::Accepted;
}

} // namespace Clientaccountingdocs
