#include "client/fiscal/windows/FiscalDeviceSelectWindow.h"

#include "client/fiscal/core/FiscalHandler.h"
#include "client/fiscal/rules/FiscalDeviceSelection.h"
#include "client/fiscal/windows/WindowText.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "ui_FiscalDeviceSelectWindow.h" // made by uic from FiscalDeviceSelectWindow.ui

namespace Clientfiscal {

TFiscalDeviceSelectWindow::TFiscalDeviceSelectWindow(Companysettings::TFiscalDevice& registry, QWidget* parent)
    : TBaseForm("FiscalDeviceSelectWnd", parent)
    , FRegistry(registry)
    , FUi(std::make_unique<Ui::TFiscalDeviceSelectWindow>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(FUi->CBDevices, &QComboBox::currentIndexChanged, this, &TFiscalDeviceSelectWindow::UpdateInterface);
    connect(FUi->BSettings, &QPushButton::clicked, this, &TFiscalDeviceSelectWindow::ConfigureSelected);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TFiscalDeviceSelectWindow::~TFiscalDeviceSelectWindow() = default;

bool TFiscalDeviceSelectWindow::Execute()
{
    const TFiscalDeviceChoice choice = LoadFiscalDeviceChoice(FRegistry);
    FUi->CBDevices->clear();
    for (const std::string& name : choice.Names)
        FUi->CBDevices->addItem(Velmocommons::ToQString(name));
    FUi->CBDevices->setCurrentIndex(choice.Selected);
    UpdateInterface();
    const bool accepted = exec() == Accepted;
    if (accepted)
        ApplyFiscalDeviceChoice(FRegistry, FUi->CBDevices->currentIndex());
    return accepted;
}

void TFiscalDeviceSelectWindow::UpdateInterface()
{
    FUi->BSettings->setEnabled(FiscalDeviceSettingsEnabled(FUi->CBDevices->currentIndex()));
}

void TFiscalDeviceSelectWindow::ConfigureSelected()
{
    auto* handler = dynamic_cast<TFiscalHandler*>(FRegistry.Handlers(FUi->CBDevices->currentIndex()));
    if (handler == nullptr)
        return;
    if (!handler->Available()) {
        Velmocommons::ErrorMsg(FiscalWindowText("FISCALDEVICES", "ErrorHandlerNotAvailable",
                                                "Sterownik urządzenia fiskalnego %s jest niedostępny.", handler->Name()));
        return;
    }
    handler->ExecuteSetup();
}

} // namespace Clientfiscal
