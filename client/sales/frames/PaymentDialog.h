#pragma once

namespace Gxdataspace {
class TPayment;
} // namespace Gxdataspace

// What the payments frame asks of a payment dialog (the simple one: date, amount, remarks; the
// extended one: also the payment mode, the KSeF report flag and the down payment): show the
// payment's values, and on OK only write the controls back into it. The owner of the frame
// provides both. GUI thread only.
namespace Clientsales {

class TPaymentDialog
{
public:
    virtual ~TPaymentDialog() = default;

    // True when the user confirmed and the payment took the dialog's values.
    virtual bool Edit(Gxdataspace::TPayment& payment) = 0;
};

} // namespace Clientsales
