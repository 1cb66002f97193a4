#pragma once

#include "shared/companysettingspages/pages/SettingsPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// The vindication page: the terms of reminders and interest notes, their place of issue and
// printing, and how late-payment interest is charged (one rate for the document, a rate per item or
// the rate table). The single rate is typed in percent and stored as a fraction. The interest
// note's payment mode is kept as stored until its frame is on the page. Section
// [SETTINGSPAGEVINDICATION]. GUI thread only.
namespace Companysettingspages {

class TSettingsPageVindication : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageVindication(QWidget* parent = nullptr);

    QSpinBox* EReminderAppointedDateCounter;
    QComboBox* CBReminderAppointedDateTiming;
    QComboBox* ReminderRequestedPaymentDateModeFrame;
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

private:
    // The stored payment mode of interest notes, which decides whether they have a term.
    int FInterestNotePaymentMode = 0;
};

} // namespace Companysettingspages
