#include "client/sales/frames/PaymentModeFrame.h"

#include "client/framework/frames/choices/ChoiceCombo.h"
#include "client/sales/frames/SalesTexts.h"
#include "client/sales/options/PaymentChoices.h"

#include <QComboBox>

namespace Clientsales {

TPaymentModeFrame::TPaymentModeFrame(QWidget* parent)
    : QWidget(parent), FModes(Velmocommons::AddChoiceCombo(*this, "CBPaymentMode", 13))
{
    setObjectName(QStringLiteral("PaymentModeFrame"));
    ApplyTexts();
    connect(FModes, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
}

std::uint32_t TPaymentModeFrame::GetPaymentMode() const
{
    return PaymentModeOfEntry(FModes->currentIndex());
}

void TPaymentModeFrame::SetPaymentMode(std::uint32_t mode)
{
    if (const std::optional<int> entry = EntryOfPaymentMode(mode))
        FModes->setCurrentIndex(*entry);
}

void TPaymentModeFrame::ApplyTexts()
{
    FillComboFromList(*FModes, "PAYMENTMODEFRAME", "CBPaymentMode");
}

} // namespace Clientsales
