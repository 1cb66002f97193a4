#pragma once

#include "client/dictionaries/currencies/CurrencySelectionRules.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace Gxdataspace {
class TBasicDocument;
} // namespace Gxdataspace

// The currency block of a document: its currency, the recalculation into a second currency and, while
// that is between PLN and one foreign currency, the exchange rate (PLN for `denominator` units), its
// date and NBP table number. The window sets FDocument, LoadFromDocument, and on OK refuses a
// recalculation without PLN, then SaveToDocument, which refuses a needed rate that is no number, not
// above 0 or with a denominator below 1 (a message, false, nothing written). Rates are written
// without grouping and read with either decimal separator. OnChange fires after the user changed a
// currency, the rate or the recalculation, never while the frame fills itself. GUI thread only.
namespace Clientdictionaries {

class TCurrencyFrame;
class TCurrencySelectWnd;

class TCurrencySelectionFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCurrencySelectionFrame(TCurrencySelectWnd& selectWnd, QWidget* parent = nullptr);

    QLabel* LCurrency = nullptr;
    TCurrencyFrame* BaseCurrencyFrame = nullptr;
    QCheckBox* CBRecalc = nullptr;
    TCurrencyFrame* RecalcCurrencyFrame = nullptr;
    QToolButton* SBRevertCurrencies = nullptr;
    QLabel* LExchangeRate = nullptr;
    QLineEdit* EExchangeRate = nullptr;
    QLabel* LColon = nullptr;
    QLineEdit* EDenominator = nullptr;
    QToolButton* SBDictionaryExchangeRate = nullptr;
    // Shown when the program gave the exchange-rate window (ExchangeRateLookup).
    QToolButton* SBSearchExchangeRate = nullptr;
    QLabel* LExchangeRateTableNo = nullptr;
    QLineEdit* EExchangeRateTableNo = nullptr;
    QToolButton* SBClearExchangeRatesTableNo = nullptr;

    // Not owned; set before LoadFromDocument.
    Gxdataspace::TBasicDocument* FDocument = nullptr;
    std::function<void(TCurrencySelectionFrame& sender)> OnChange;

    TCurrencyChoice Choice() const;
    bool IsRateNeeded() const;
    bool IsRecalcActive() const { return Clientdictionaries::IsRecalcActive(Choice()); }
    bool IsRecalcWithoutHomeCurrency() const { return Clientdictionaries::IsRecalcWithoutHomeCurrency(Choice()); }

    void UpdateControls();
    void LoadFromDocument();
    bool SaveToDocument();
    // Texts from the host's section (which includes CURRENCYSELECTIONFRAME).
    void OnShellLoaded(const char* section);

private:
    void CurrencyChanged();
    void TakeDictionaryRate(bool withTableNumber);
    // The foreign currency's rate, its date and table from the exchange-rate window; the change is
    // told after OK and Cancel alike.
    void LookUpRate();
    void Notify();

    Velmocommons::TDateTime FExchangeRateDate = 0;
    bool FUpdating = false;
};

} // namespace Clientdictionaries
