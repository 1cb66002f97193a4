#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <optional>
#include <vector>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TBasicInvoice;
} // namespace Gxdataspace

// The automatic payment of a stored invoice follows its gross: the first save of an invoice whose
// payment mode the settings mark as paid at once registers one payment of the whole amount due
// (even for "pomiń"); when a later edit changes the amount due, that payment, never the user's, is
// moved to the new amount, so the invoice is not silently left part-paid or overpaid. A payment
// counts as the automatic one while it is the invoice's only payment and covers what the stored
// invoice was to pay exactly, the mode is still paid at once, and the user did not change the
// payments in this showing. GUI thread like the data objects.
namespace Clientsales {

struct TAutoPaymentFacts
{
    // The amount due of the invoice as stored, and as edited now.
    Velmocommons::Currency storedDue;
    Velmocommons::Currency editedDue;
    // The amounts of the payments not marked deleted.
    std::vector<Velmocommons::Currency> payments;
    bool modeAutoPaid = false;
    bool paymentsEditedByUser = false;
};

// The new amount of the one automatic payment; none when nothing is moved.
std::optional<Velmocommons::Currency> MovedAutoPayment(const TAutoPaymentFacts& facts);

// Moves the invoice's automatic payment to its amount due as edited; true when it moved.
bool MoveAutoPaymentWithGross(Gxdataspace::TBasicInvoice& invoice, Velmocommons::Currency storedDue,
                              bool paymentsEditedByUser, const Companysettings::TMySettings& settings);

} // namespace Clientsales
