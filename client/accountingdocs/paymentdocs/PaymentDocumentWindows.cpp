#include "client/accountingdocs/paymentdocs/PaymentDocumentWindows.h"

#include "client/accountingdocs/paymentdocs/PaymentReceiptWnd.h"
#include "client/accountingdocs/paymentdocs/PaymentWnd.h"
#include "client/commons/paymentdocs/PaymentDocumentDefaults.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/framework/editwindows/EditWindowRules.h"
#include "client/framework/lists/WindowRegistry.h"
#include "client/sales/payments/InvoicePaymentsWnd.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"

namespace Clientaccountingdocs {

using Velmocommons::TWindowLifetime;
using TContext = Velmocommons::TWindowRegistry::TContext;

void RegisterPaymentDocumentWindows(Velmocommons::TWindowRegistry& windows)
{
    windows.Register(
        "PaymentReceiptWnd", TWindowLifetime::Kept,
        [](TContext& c) {
            // The currency pick dialog lives as long as the slip window, beside it under the owner.
            auto* currencies = new Clientdictionaries::TCurrencySelectWnd(&c.Owner);
            return new TPaymentReceiptWnd(c.Connection, c.Settings, *currencies, &c.Owner);
        },
        [](QWidget& window, int argument) {
            std::uint32_t kind = static_cast<std::uint32_t>(argument);
            NewPaymentReceipt(dynamic_cast<TPaymentReceiptWnd&>(window), kind);
        });
    windows.Register("InvoicePaymentsWnd", TWindowLifetime::Kept, [](TContext& c) {
        // The payment dialogs live as long as the payments window, beside it under the owner.
        auto* payments = new Clientsales::TInvoicePaymentsWnd(c.Connection, c.Settings, *new TPaymentWnd(false, &c.Owner),
                                                              *new TPaymentWnd(true, &c.Owner), &c.Owner);
        const auto editSlip = [&windows = c.Windows](Datacore::TBasicDataObject& slip, QWidget& parent) {
            return EditAttachedPaymentReceipt(windows.Kept<TPaymentReceiptWnd>("PaymentReceiptWnd"), slip, parent);
        };
        payments->SetDocumentEditor(Gxdataspace::KindCashReceived, editSlip);
        payments->SetDocumentEditor(Gxdataspace::KindCashPaidOut, editSlip);
        return payments;
    });
}

std::uint32_t NewPaymentReceipt(TPaymentReceiptWnd& window, std::uint32_t& kind)
{
    Gxdataspace::TPaymentReceipt receipt;
    receipt.Header<"document_type">().SetValue(kind);
    Clientcommons::InitPaymentDocument(receipt, nullptr, std::nullopt, window.Settings());
    std::int64_t id = 0;
    QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget() : &window;
    const bool saved = window.AddExternalObject(*owner, receipt, id);
    kind = receipt.Header<"document_type">().GetValue();
    return saved ? static_cast<std::uint32_t>(id) : 0;
}

bool EditAttachedPaymentReceipt(TPaymentReceiptWnd& window, Datacore::TBasicDataObject& slip, QWidget& parent)
{
    struct TShowing
    {
        TPaymentReceiptWnd& window;
        ~TShowing()
        {
            window.FExternalObject = nullptr;
            window.UninitializeDynamicPopup();
        }
    } const showing{window};
    window.InitializeDynamicPopup(&parent);
    window.FExternalObject = &slip;
    window.FObjectId = slip.GetId();
    window.SetEditMode(Velmocommons::EditModeCallerObject);
    return window.exec() == QDialog::Accepted;
}

} // namespace Clientaccountingdocs
