/*
 * Rewrites the sole payment of a stored invoice when it still equals the old amount due.
 * MoveAutoPaymentWithGross gathers plain facts from the data objects, and MovedAutoPayment judges
 * them without touching any object. The caller must pass the amount due from before the edit,
 * because the invoice itself yields the edited one.
 */
#include "client/sales/rules/AutoPaymentFollowsGross.h"

#include "client/commons/paymentdocs/SaleFollowUps.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/datamodel/sales/SaleDocument.h"

namespace Clientsales {

using Velmocommons::Currency;

std::optional<Currency> MovedAutoPayment(const TAutoPaymentFacts& facts)
{
    // The size test must stay ahead of front(), which is undefined on an empty vector. With 100
    // stored, one payment of 100 and 120 now due, the result is 120; a payment of 90 stays as it
    // is.
    if (!facts.modeAutoPaid || facts.paymentsEditedByUser || facts.payments.size() != 1 ||
        facts.payments.front() != facts.storedDue || facts.editedDue == facts.storedDue)
        return std::nullopt;
    return facts.editedDue;
}

bool MoveAutoPaymentWithGross(Gxdataspace::TBasicInvoice& invoice, Currency storedDue, bool paymentsEditedByUser,
                              const Companysettings::TMySettings& settings)
{
    auto* sale = dynamic_cast<Gxdataspace::TSaleDocument*>(&invoice);
    Gxdataspace::TInvoicePaymentsList* payments = invoice.GetPayments();
    if (sale == nullptr || sale->GetPaymentTerms() == nullptr || payments == nullptr || invoice.GetId() == 0)
        return false;
    TAutoPaymentFacts facts;
    facts.storedDue = storedDue;
    facts.editedDue = invoice.GetPaymentsAmountDue();
    for (int index = 0; const Gxdataspace::TPayment* payment = payments->GetVisibleItem(index); ++index)
        facts.payments.push_back(payment->Prop<"amount">().GetValue());
    facts.modeAutoPaid =
        Clientcommons::ModeIsAutoPaid(sale->GetPaymentTerms()->Prop<"mode">().GetValue(), settings) == true;
    facts.paymentsEditedByUser = paymentsEditedByUser;
    const std::optional<Currency> moved = MovedAutoPayment(facts);
    if (!moved)
        return false;
    // Index 0 is the payment just judged, since a move requires exactly one visible item.
    payments->GetVisibleItem(0)->Prop<"amount">().SetValue(*moved);
    return true;
}

} // namespace Clientsales
