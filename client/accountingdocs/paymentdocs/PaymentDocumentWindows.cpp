#include "client/accountingdocs/paymentdocs/PaymentDocumentWindows.h"

#include "client/accountingdocs/paymentdocs/PaymentReceiptWnd.h"
#include "client/commons/paymentdocs/PaymentDocumentDefaults.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/framework/lists/WindowRegistry.h"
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

} // namespace Clientaccountingdocs
