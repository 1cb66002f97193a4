/*
 * Shows the payment modes in a combo and translates between entry positions and mode codes through
 * the shared PaymentChoices functions, so the list's order has to agree with theirs.
 */
#include "client/sales/frames/PaymentModeFrame.h"

#include "client/framework/frames/choices/ChoiceCombo.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/documents/options/PaymentChoices.h"

#include <QComboBox>

namespace Clientsales {

TPaymentModeFrame::TPaymentModeFrame(QWidget* parent)
    : QWidget(parent), FModes(Velmocommons::AddChoiceCombo(*this, "CBPaymentMode", 13))
{
    setObjectName(QStringLiteral("PaymentModeFrame"));
    ApplyTexts();
    // The handler runs after the combo has taken the new index, so OnChange can already read the
    // picked mode with GetPaymentMode.
    connect(FModes, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
}

std::uint32_t TPaymentModeFrame::GetPaymentMode() const
{
    return Clientdocuments::PaymentModeOfEntry(FModes->currentIndex());
}

void TPaymentModeFrame::SetPaymentMode(std::uint32_t mode)
{
    // Testing the optional first keeps an unlisted code from clearing the selection.
    if (const std::optional<int> entry = Clientdocuments::EntryOfPaymentMode(mode))
        FModes->setCurrentIndex(*entry);
}

void TPaymentModeFrame::ApplyTexts()
{
    Clientdocuments::FillComboFromList(*FModes, "PAYMENTMODEFRAME", "CBPaymentMode");
}

} // namespace Clientsales
