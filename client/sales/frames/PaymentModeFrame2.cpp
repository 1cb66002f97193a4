#include "client/sales/frames/PaymentModeFrame2.h"

#include "client/sales/frames/SalesTexts.h"
#include "client/sales/options/PaymentChoices.h"

namespace Clientsales {

TPaymentModeFrame2::TPaymentModeFrame2(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(QStringLiteral("PaymentModeFrame2"));
    SetDropDownCount(12);
    Rebuild(false);
}

void TPaymentModeFrame2::FillItems()
{
    for (const TRecordedPaymentMode& mode : RecordedPaymentModes())
        AddItem(static_cast<std::int32_t>(mode.mode), mode.key != nullptr ? SalesText("PAYMENTS", mode.key) : QString());
}

} // namespace Clientsales
