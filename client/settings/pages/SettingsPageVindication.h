#pragma once

#include "client/settings/pages/SettingsPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace Clientsales {
class TPaymentModeFrame;
}

// The vindication page: the terms of reminders and interest notes, their place of issue and
// printing, and how late-payment interest is charged (one rate for the document, a rate per item or
// the rate table). The single rate is typed in percent and stored as a fraction. Section
// [SETTINGSPAGEVINDICATION]. GUI thread only.
namespace Clientsettings {

class TSettingsPageVindication : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageVindication(QWidget* parent = nullptr);

    void OnShellLoaded() override;

    QSpinBox* EReminderAppointedDateCounter;
    QComboBox* CBReminderAppointedDateTiming;
    QComboBox* ReminderRequestedPaymentDateModeFrame;
    Clientsales::TPaymentModeFrame* InterestNotePaymentModeFrame;
    QLabel* LInterestNotePaymentTiming;
    QSpinBox* EInterestNotePaymentCounter;
    QComboBox* CBInterestNotePaymentTiming;
    QRadioButton* RBVindicationSingleInterestRate;
    QLineEdit* EVindicationSingleInterestRate;
    QLabel* LSingleInterestRatePercent;

protected:
    void LoadPage(S& settings) override;
    void SavePage(S& settings) override;
    void UpdateControls() override;
};

} // namespace Clientsettings
