#pragma once

#include "client/framework/editwindows/ObjectBaseWndEx.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace Gxdataspace {
class TCurrency;
} // namespace Gxdataspace

namespace Velmocommons {
class TTDateFrame;
} // namespace Velmocommons

// The editor of one currency of the fixed dictionary (mode 1 only): names, sign, current rate, its
// date and NBP table number. ISO code and denominator are shown, never written; the home currency
// (PLN, id 1) has its texts read-only and no rate group. Save sends only the eight editable
// columns and releases the edit lock. A rate that is no number, not above 0, or whose denominator
// is below 1 is refused with a message and the window stays open. GUI thread only.
namespace Clientdictionaries {

class TCurrencyWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    explicit TCurrencyWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    QGroupBox* GBGeneral = nullptr;
    QLineEdit* ENamePL = nullptr;
    QLineEdit* ENameEN = nullptr;
    QLineEdit* EISO = nullptr;
    QLineEdit* ESign = nullptr;
    QGroupBox* GBGrammar = nullptr;
    QLineEdit* ENamePLPlural24 = nullptr;
    QLineEdit* ENamePLPlural59 = nullptr;
    QGroupBox* GBExchangeRate = nullptr;
    QLineEdit* EDenominator = nullptr;
    QLineEdit* ECurrentRate = nullptr;
    Velmocommons::TTDateFrame* RateDateFrame = nullptr;
    QLineEdit* EExchangeRateTableNo = nullptr;
    QToolButton* SBClearExchangeRatesTableNo = nullptr;

    void OnShellLoaded() override;
    void ObjectToControls(bool firstTime) override;
    bool ApplyControls(bool validate) override;
    void UpdateHomeCurrencyControls();

protected:
    void BeforeUpdateObject() override;
    void showEvent(QShowEvent* event) override;

private:
    Gxdataspace::TCurrency* FCurrency = nullptr;
    std::vector<std::pair<QLabel*, const char*>> FLabels;
};

} // namespace Clientdictionaries
