#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QComboBox;

// The payment mode of a fiscal receipt (section FISCALPAYMENTMODEFRAME): one drop-down over the
// list of FiscalPaymentModeChoices, "skip" chosen when made. Entering the frame focuses the combo;
// a choice of the user calls OnPaymentModeSelect. GUI thread only.
namespace Clientsales {

class TFiscalPaymentModeFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TFiscalPaymentModeFrame(QWidget* parent = nullptr);

    std::uint32_t GetPaymentMode() const;
    void SetPaymentMode(std::uint32_t mode);
    void ApplyTexts();

    QComboBox* CBFiscalPaymentMode;
    std::function<void(TFiscalPaymentModeFrame&)> OnPaymentModeSelect;
};

} // namespace Clientsales
