#pragma once

#include "shared/companysettingspages/pages/SettingsPage.h"
#include "shared/companysettingspages/rules/SalesOptionRules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// The sales page: the defaults of a new sale document (VAT rate, unit, transaction, payment term,
// discount, the VAT options and the price list relation). The options follow the rules of
// TSaleOptions as the user ticks them; loading shows stored combinations as stored. The payment
// mode is kept as stored until its frame is on the page, and so are the currency, the exemption
// basis and the price list. Section [SETTINGSPAGESALES]. GUI thread only.
namespace Companysettingspages {

class TSettingsPageSales : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageSales(QWidget* parent = nullptr);

    QComboBox* CBTaxRate;
    QComboBox* CBUnit;
    QComboBox* TerritorialityFrame;
    QComboBox* CBEuTransactionRate;
    QComboBox* CBExportTransactionRate;
    QCheckBox* CBContinuousSale;
    QCheckBox* CBPeriodicalSale;
    QCheckBox* CBDelayedOwnership;
    QLabel* LPaymentTiming;
    QComboBox* PaymentTimingFrame;
    QSpinBox* EPaymentTimingCounter;
    QCheckBox* CBPaymentTimingAsDate;
    QComboBox* DiscountTypeFrame;
    QLineEdit* EDiscount;
    QLabel* LDiscountPercent;
    QCheckBox* CBReverseCharge;
    QCheckBox* CBTaxatedByCustomer;
    QCheckBox* CBSplitPayment;
    QCheckBox* CBIsg;
    QCheckBox* CBOss;
    QCheckBox* CBExempted;
    QLabel* LExemptionTitleDescription;
    QLineEdit* EExemptionTitleDescription;
    QComboBox* PriceListRelationFrame;

protected:
    void LoadPage(S& settings) override;
    void SavePage(S& settings) override;
    void UpdateControls() override;

private:
    TSaleOptions Options() const;
    void ShowOptions(const TSaleOptions& options);
    // A click on an option: its rule runs when it was ticked.
    void OnTicked(QCheckBox* box, void (TSaleOptions::*rule)());
    void OnChosen(QComboBox* combo, void (TSaleOptions::*rule)());

    // The stored payment mode, which decides the payment term's controls.
    int FPaymentMode = 0;
};

} // namespace Companysettingspages
