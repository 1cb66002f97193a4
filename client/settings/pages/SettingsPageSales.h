#pragma once

#include "client/settings/pages/SettingsPage.h"
#include "client/settings/rules/SalesOptionRules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace Clientdictionaries {
class TCurrencyFrame;
class TCurrencySelectWnd;
class TPriceListSelectFrame;
}
namespace Clientsales {
class TDiscountTypeFrame;
class TPaymentModeFrame;
}
namespace Clientdocuments {
class TExemptionTitleFrame;
class TPaymentTimingFrame;
}

// The sales page: the defaults of a new sale document (VAT rate, unit, transaction, payment term,
// discount, the VAT options and the price list relation). The options follow the rules of
// TSaleOptions as the user ticks them; loading shows stored combinations as stored. The currency
// is kept as stored until its frame is on the page. Section [SETTINGSPAGESALES]. GUI thread only.
namespace Clientsettings {

class TSettingsPageSales : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageSales(QWidget* parent = nullptr);

    void OnShellLoaded() override;

    QComboBox* CBTaxRate;
    QComboBox* CBUnit;
    QComboBox* TerritorialityFrame;
    QComboBox* CBEuTransactionRate;
    QComboBox* CBExportTransactionRate;
    QCheckBox* CBContinuousSale;
    QCheckBox* CBPeriodicalSale;
    QCheckBox* CBDelayedOwnership;
    Clientsales::TPaymentModeFrame* PaymentModeFrame;
    QLabel* LPaymentTiming;
    Clientdocuments::TPaymentTimingFrame* PaymentTimingFrame;
    QSpinBox* EPaymentTimingCounter;
    QCheckBox* CBPaymentTimingAsDate;
    Clientsales::TDiscountTypeFrame* DiscountTypeFrame;
    QLineEdit* EDiscount;
    QLabel* LDiscountPercent;
    QCheckBox* CBReverseCharge;
    QCheckBox* CBTaxatedByCustomer;
    QCheckBox* CBSplitPayment;
    QCheckBox* CBIsg;
    QCheckBox* CBOss;
    QCheckBox* CBExempted;
    QLabel* LExemptionTitle;
    Clientdocuments::TExemptionTitleFrame* ExemptionTitleFrame;
    QLabel* LExemptionTitleDescription;
    QLineEdit* EExemptionTitleDescription;
    QComboBox* PriceListRelationFrame;
    Clientdictionaries::TPriceListSelectFrame* PriceListSelectFrame;
    // The default currency of new documents, chosen in the page's own pick dialog.
    Clientdictionaries::TCurrencySelectWnd* CurrencySelectWnd;
    Clientdictionaries::TCurrencyFrame* CurrencyFrame;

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
};

} // namespace Clientsettings
