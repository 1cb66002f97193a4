#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/companysettings/fiscal/FiscalDevice.h"

#include <memory>

namespace Ui {
class TFiscalDeviceSelectWindow;
}

// The choice of the active fiscal device (FiscalDeviceSelectWindow.ui): the registered handlers,
// the active one selected; Configuration runs the selected handler's setup at once, OK makes the
// selection active, Cancel changes nothing. Section [FISCALDEVICESELECTWND]. GUI thread only.
namespace Clientfiscal {

class TFiscalDeviceSelectWindow : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TFiscalDeviceSelectWindow(Companysettings::TFiscalDevice& registry, QWidget* parent = nullptr);
    ~TFiscalDeviceSelectWindow() override;

    // Shows the window modally; true when it closed with OK.
    bool Execute();

private:
    void UpdateInterface();
    void ConfigureSelected();

    Companysettings::TFiscalDevice& FRegistry;
    std::unique_ptr<Ui::TFiscalDeviceSelectWindow> FUi;
};

} // namespace Clientfiscal
