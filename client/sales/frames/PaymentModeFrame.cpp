#include "client/sales/frames/PaymentModeFrame.h"

#include "client/framework/frames/choices/ChoiceCombo.h"
#include "client/sales/frames/SalesTexts.h"
#include "client/sales/options/PaymentChoices.h"

#include <QComboBox>

namespace Clientsales {

TPaymentModeFrame::TPaymentModeFrame(QWidget* parent)
    : QWidget(parent), CBPaymentMode(Velmocommons::AddChoiceCombo(*this, "CBPaymentMode", 13))
{
    setObjectName(QStringLiteral("PaymentModeFrame"));
    ApplyTexts();
    connect(CBPaymentMode, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
}

std::uint32_t TPaymentModeFrame::GetPaymentMode() const
{
    return PaymentModeOfEntry(CBPaymentMode->currentIndex());
}

void TPaymentModeFrame::SetPaymentMode(std::uint32_t mode)
{
    if (const std::optional<int> entry = EntryOfPaymentMode(mode))
        CBPaymentMode->setCurrentIndex(*entry);
}

void TPaymentModeFrame::ApplyTexts()
{
    FillComboFromList(*CBPaymentMode, "PAYMENTMODEFRAME", "CBPaymentMode");
}

} // namespace Clientsales
