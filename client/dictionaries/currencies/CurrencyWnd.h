#pragma once

#include "client/objectwindows/editwindows/ObjectBaseWndEx.h"
#include "client/objectwindows/editwindows/ObjectBindings.h"

#include <memory>

namespace Gxdataspace {
class TCurrency;
} // namespace Gxdataspace

namespace Ui {
class TCurrencyWnd;
} // namespace Ui

// The editor of one currency of the fixed dictionary (mode 1 only): names, sign, current rate, its
// date and NBP table number. ISO code and denominator are shown, never written; the home currency
// (PLN, id 1) has its texts read-only and no rate group. Save sends only the eight editable
// columns and releases the edit lock. A rate that is no number, not above 0, or whose denominator
// is below 1 is refused with a message and the window stays open. "NBP..." takes the rate from the
// exchange-rate window when the program gave one (ExchangeRateLookup). The form is CurrencyWnd.ui, its
// fields bound to the currency's properties. GUI thread only.
namespace Clientdictionaries {

class TCurrencyWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    explicit TCurrencyWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TCurrencyWnd() override;

    void OnShellLoaded() override;
    void ObjectToControls(bool firstTime) override;
    bool ApplyControls(bool validate) override;

protected:
    std::vector<std::uint32_t> UpdatedColumns() const override;
    void showEvent(QShowEvent* event) override;

private:
    void BindFields();
    void UpdateHomeCurrencyControls();
    // The rate, its date and table as the exchange-rate window gives them; saved only by Save.
    void LookUpRate();

    std::unique_ptr<Ui::TCurrencyWnd> FUi;
    Velmocommons::TObjectBindings<Gxdataspace::TCurrency> FBindings;
    Gxdataspace::TCurrency* FCurrency = nullptr;
};

} // namespace Clientdictionaries
