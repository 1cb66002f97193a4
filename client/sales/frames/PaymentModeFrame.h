#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QComboBox;

// The plain combo of all thirteen payment modes (section PAYMENTMODEFRAME), the default payment
// mode of the settings pages. An unknown entry reads as 7 (skip); a code without an entry leaves
// the choice as it is. OnChange fires when the user picks an entry, never for SetPaymentMode.
// GUI thread only.
namespace Clientsales {

class TPaymentModeFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TPaymentModeFrame(QWidget* parent = nullptr);

    std::uint32_t GetPaymentMode() const;
    void SetPaymentMode(std::uint32_t mode);
    // Reads the entries' texts again from the active language.
    void ApplyTexts();

    std::function<void(TPaymentModeFrame& sender)> OnChange;

private:
    QComboBox* FModes = nullptr;
};

} // namespace Clientsales
