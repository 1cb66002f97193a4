#pragma once

#include "client/dictionaries/currencies/CurrencySelectionRules.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <QWidget>

#include <cstdint>

#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace Ui {
class TCurrencySelectionFrame;
}

namespace Gxdataspace {
class TBasicDocument;
} // namespace Gxdataspace

// The currency block of a document (CurrencySelectionFrame.ui): its currency, the recalculation into a
// second currency and, while that is between PLN and one foreign currency, the exchange rate (PLN for
// `denominator` units), its date and NBP table number. The window sets the document, LoadFromDocument,
// and on OK refuses a recalculation without PLN and a typed rate that ConfirmTypedRate refuses, then
// SaveToDocument, which refuses the same rate (a needed rate that is no number, not above 0 or with a
// denominator below 1: a message, false, nothing written). A currency never rated starts with an
// empty rate; a currency changed from the document's shows that the rows' prices stay as they are
// (LPricesAsTheyStand). Rates are written without grouping and read
// with either decimal separator. OnChange fires after the user changed a currency, the rate or the
// recalculation, never while the frame fills itself. Tests find the widgets by name (BaseCurrencyFrame,
// CBRecalc, RecalcCurrencyFrame, SBRevertCurrencies, EExchangeRate, EDenominator,
// SBDictionaryExchangeRate, SBSearchExchangeRate, EExchangeRateTableNo, SBClearExchangeRatesTableNo).
// GUI thread only.
namespace Clientdictionaries {

class TCurrencyFrame;
class TCurrencySelectWnd;

class TCurrencySelectionFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCurrencySelectionFrame(TCurrencySelectWnd& selectWnd, QWidget* parent = nullptr);
    ~TCurrencySelectionFrame() override;

    // Not owned; set before LoadFromDocument.
    void SetDocument(Gxdataspace::TBasicDocument* document) { FDocument = document; }
    std::function<void(TCurrencySelectionFrame& sender)> OnChange;

    TCurrencyChoice Choice() const;
    bool IsRecalcActive() const { return Clientdictionaries::IsRecalcActive(Choice()); }
    bool IsRecalcWithoutHomeCurrency() const
    {
        return Clientdictionaries::IsRecalcWithoutHomeCurrency(Choice());
    }

    void LoadFromDocument();
    bool SaveToDocument();
    // True when the typed rate can be stored; else a message, the focus on the rate and false.
    bool ConfirmTypedRate();
    // Texts from the host's section (which includes CURRENCYSELECTIONFRAME).
    void OnShellLoaded(const char* section);

private:
    bool IsRateNeeded() const;
    // The typed rate, or a message, the focus on the rate and none.
    std::optional<TTypedRate> ReadRateOrRefuse();
    void UpdateControls();
    void CurrencyChanged();
    void TakeDictionaryRate(bool withTableNumber);
    // The foreign currency's rate, its date and table from the exchange-rate window; the change is
    // told after OK and Cancel alike.
    void LookUpRate();
    void Notify();

    std::unique_ptr<Ui::TCurrencySelectionFrame> FUi;
    TCurrencyFrame* FBaseCurrency = nullptr;
    TCurrencyFrame* FRecalcCurrency = nullptr;
    Gxdataspace::TBasicDocument* FDocument = nullptr;
    // Shown while the currency differs from the loaded document's: the rows' prices are not converted.
    QLabel* FPricesNote = nullptr;
    std::uint32_t FLoadedBaseCurrency = 0;
    Velmocommons::TDateTime FExchangeRateDate = 0;
    bool FUpdating = false;
};

} // namespace Clientdictionaries
