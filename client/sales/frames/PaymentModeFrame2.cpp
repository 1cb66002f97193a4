/*
 * Fills the list from the table of RecordedPaymentModes, so a mode added there appears here
 * without a change to this class.
 */
#include "client/sales/frames/PaymentModeFrame2.h"

#include "client/documents/frames/FrameTexts.h"
#include "client/documents/options/PaymentChoices.h"

namespace Clientsales {

TPaymentModeFrame2::TPaymentModeFrame2(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(QStringLiteral("PaymentModeFrame2"));
    SetDropDownCount(12);
    Rebuild(false);
}

void TPaymentModeFrame2::FillItems()
{
    // A mode with a null key still gets an entry, with empty text, and stays selectable by value.
    for (const Clientdocuments::TRecordedPaymentMode& mode : Clientdocuments::RecordedPaymentModes())
        AddItem(static_cast<std::int32_t>(mode.mode), mode.key != nullptr ? Clientdocuments::FrameText("PAYMENTMODEFRAME2", mode.key) : QString());
}

} // namespace Clientsales
