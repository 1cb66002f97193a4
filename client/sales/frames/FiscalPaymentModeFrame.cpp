/*
 * Keeps a drop-down of payment modes in step with mode codes: the getter and setter translate
 * through FiscalPaymentModeChoices, and a pick by the user is passed on through a callback.
 */
#include "client/sales/frames/FiscalPaymentModeFrame.h"

#include "client/framework/frames/choices/ChoiceCombo.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/sales/options/FiscalPaymentModeChoices.h"

#include <QComboBox>

namespace Clientsales {

TFiscalPaymentModeFrame::TFiscalPaymentModeFrame(QWidget* parent)
    : QWidget(parent),
      CBFiscalPaymentMode(Velmocommons::AddChoiceCombo(*this, "CBFiscalPaymentMode", FiscalPaymentModeItemCount))
{
    setObjectName(QStringLiteral("PaymentModeFrame"));
    ApplyTexts();
    // Qt emits activated for user picks only, so SetPaymentMode never triggers the callback.
    connect(CBFiscalPaymentMode, &QComboBox::activated, this, [this] {
        // Calling an empty std::function throws, hence the test.
        if (OnPaymentModeSelect)
            OnPaymentModeSelect(*this);
    });
}

std::uint32_t TFiscalPaymentModeFrame::GetPaymentMode() const
{
    return FiscalPaymentModeOfItem(CBFiscalPaymentMode->currentIndex());
}

void TFiscalPaymentModeFrame::SetPaymentMode(std::uint32_t mode)
{
    CBFiscalPaymentMode->setCurrentIndex(FiscalPaymentModeItem(mode));
}

void TFiscalPaymentModeFrame::ApplyTexts()
{
    Clientdocuments::FillComboFromList(*CBFiscalPaymentMode, "FISCALPAYMENTMODEFRAME", "CBFiscalPaymentMode");
    // A choice that survives the refill is kept; index -1 falls back to the first entry, unless
    // the list is empty.
    if (CBFiscalPaymentMode->currentIndex() < 0 && CBFiscalPaymentMode->count() > 0)
        CBFiscalPaymentMode->setCurrentIndex(0);
}

} // namespace Clientsales
