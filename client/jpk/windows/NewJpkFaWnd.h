#pragma once

#include "client/framework/forms/BaseForm.h"
#include "client/jpk/flows/JpkRunWindows.h"

#include <memory>

namespace Clientdictionaries {
class TCurrencyFrame;
class TCurrencySelectWnd;
}
namespace Velmocommons {
class TTDateFrame;
}
namespace Ui {
class TNewJpkFaWnd;
}

// The parameters of a JPK_FA file (NewJpkFaWnd.ui): period, date type, kinds, tax office, format,
// currency scope on the first page, the taxpayer on the second. It shows and takes the rules'
// values (JpkFaParameters); what the checks on Next and the format-currency coupling decide comes
// from there. One kept instance; every showing starts from format (4) and all currencies.
// Section [NEWJPKFAWND]. GUI thread.
namespace Clientjpk {

class TNewJpkFaWnd : public Velmocommons::TBaseForm, public TJpkFaParametersWindow
{
    Q_OBJECT

public:
    explicit TNewJpkFaWnd(QWidget* parent = nullptr);
    ~TNewJpkFaWnd() override;

    void LoadFromSettings(const Companysettings::TMySettings& settings) override;
    bool ShowModal() override;
    TJpkFaParameters Parameters() const override;

    // The refusal's message; a test replaces it.
    std::function<void(const std::string& text)> ShowError;

private:
    void Show(const TJpkFaParameters& parameters);
    void FormatActivated(int index);
    void ScopeClicked();
    void UpdateControls(const TJpkFaParameters& parameters);
    void Next();

    std::unique_ptr<Ui::TNewJpkFaWnd> FUi;
    Velmocommons::TTDateFrame* FBeginDate;
    Velmocommons::TTDateFrame* FEndDate;
    Clientdictionaries::TCurrencySelectWnd* FCurrencies;
    Clientdictionaries::TCurrencyFrame* FCurrency;
    bool FUpdating = false;
};

} // namespace Clientjpk
