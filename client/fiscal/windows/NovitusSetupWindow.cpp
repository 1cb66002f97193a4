#include "client/fiscal/windows/NovitusSetupWindow.h"

#include "client/fiscal/core/DeviceOperation.h"
#include "client/fiscal/ports/SerialPorts.h"
#include "client/fiscal/rules/NovitusSetup.h"
#include "client/fiscal/windows/NovitusPortWindow.h"
#include "client/fiscal/windows/NovitusPrinterInfoWindow.h"
#include "client/fiscal/windows/NovitusPrintoutHeaderFrame.h"
#include "client/fiscal/windows/WindowText.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "ui_NovitusSetupWindow.h" // made by uic from NovitusSetupWindow.ui

namespace Clientfiscal {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

constexpr std::string_view SetupSection = "NOVITUSFISCALDEVICESETUPWND";

} // namespace

TNovitusSetupWindow::TNovitusSetupWindow(TNovitusHandler& handler, std::function<std::vector<std::string>()> ports,
                                         QWidget* parent)
    : TBaseForm("NovitusFiscalDeviceSetupWnd", parent)
    , FHandler(handler)
    , FPorts(std::move(ports))
    , FUi(std::make_unique<Ui::TNovitusSetupWindow>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (const std::string_view driver : NovitusDrivers)
        FUi->CBPrinterDriver->addItem(ToQString(driver));
    connect(FUi->CBPrinterDriver, &QComboBox::activated, this, [this] { FUi->BApplyDeviceSettings->setEnabled(true); });
    connect(FUi->CBPrintFooter, &QCheckBox::toggled, this, &TNovitusSetupWindow::UpdateInterface);
    connect(FUi->BCommunicationPort, &QPushButton::clicked, this, &TNovitusSetupWindow::EditPort);
    connect(FUi->BApplyDeviceSettings, &QPushButton::clicked, this, &TNovitusSetupWindow::ApplyDevice);
    connect(FUi->BCommunicationTest, &QPushButton::clicked, this, &TNovitusSetupWindow::TestCommunication);
    connect(FUi->BBasicPrinterInfo, &QPushButton::clicked, this, &TNovitusSetupWindow::ShowPrinterInfo);
    connect(FUi->BProgramHeader, &QPushButton::clicked, this, &TNovitusSetupWindow::ProgramHeader);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TNovitusSetupWindow::~TNovitusSetupWindow() = default;

bool TNovitusSetupWindow::Execute()
{
    const TNovitusSetupValues values = LoadNovitusSetup(FHandler);
    FPortConfigString = values.PortConfigString;
    FUi->LLibraryVersion->setText(
        ToQString(FiscalWindowText(SetupSection, "LibraryVersion", "Wersja biblioteki: %s", FHandler.GetLibraryVersion())));
    FUi->CBPrinterDriver->setCurrentIndex(values.Driver);
    FUi->MHeader->setPlainText(ToQString(values.Header));
    FUi->CBPrintFooter->setChecked(values.PrintFooter);
    FUi->MFooter->setPlainText(ToQString(values.Footer));
    FUi->CBPrintSystemNumber->setChecked(values.PrintSystemNumber);
    FPrintoutHeader = values.PrintoutHeader;
    FUi->PrintoutHeaderFrame->Load(FPrintoutHeader);
    FUi->PageControl->setCurrentIndex(0);
    FUi->BApplyDeviceSettings->setEnabled(false);
    UpdateInterface();
    if (exec() != Accepted)
        return false;
    const Velmocommons::TWaitCursor wait;
    SaveNovitusSetup(FHandler, {FPortConfigString, FUi->CBPrinterDriver->currentIndex(),
                                ToStdString(FUi->MHeader->toPlainText()), FUi->CBPrintFooter->isChecked(),
                                ToStdString(FUi->MFooter->toPlainText()), FUi->CBPrintSystemNumber->isChecked(),
                                FPrintoutHeader});
    return true;
}

void TNovitusSetupWindow::UpdateInterface()
{
    // A footer the protocol cannot carry is not offered: the reason stands below it instead.
    const bool footer = FHandler.SendsFooter();
    FUi->CBPrintFooter->setEnabled(footer);
    FUi->MFooter->setEnabled(footer && FUi->CBPrintFooter->isChecked());
    FUi->LFooterNotSent->setVisible(!footer);
}

void TNovitusSetupWindow::EditPort()
{
    TNovitusPortWindow window(this);
    if (const std::optional<std::string> port = window.Execute(FPortConfigString, FPorts())) {
        FPortConfigString = *port;
        FUi->BApplyDeviceSettings->setEnabled(true);
    }
}

void TNovitusSetupWindow::ApplyDevice()
{
    TNovitusSetupValues device;
    device.PortConfigString = FPortConfigString;
    device.Driver = FUi->CBPrinterDriver->currentIndex();
    ApplyNovitusDevice(FHandler, device);
    FUi->BApplyDeviceSettings->setEnabled(false);
}

bool TNovitusSetupWindow::OnPrinter(const std::function<bool()>& operation, std::string_view failureKey,
                                    std::string_view failurePolish)
{
    TDeviceOperation outcome;
    {
        const Velmocommons::TWaitCursor wait;
        outcome = RunOnConnectedDevice(FHandler, operation);
    }
    switch (outcome) {
    case TDeviceOperation::Succeeded: return true;
    case TDeviceOperation::CannotInitialize:
        Velmocommons::ErrorMsg(FiscalWindowText("FISCALDEVICES", "ErrorCannotInitializeFiscalDevice",
                                                "Nie można zainicjować urządzenia fiskalnego."));
        break;
    case TDeviceOperation::CannotConnect:
        Velmocommons::ErrorMsg(FiscalWindowText("FISCALDEVICES", "ErrorCannotConnectWithFiscalDevice",
                                                "Nie można połączyć się z urządzeniem fiskalnym."));
        break;
    case TDeviceOperation::Failed:
        if (!failureKey.empty())
            Velmocommons::ErrorMsg(
                FiscalWindowText(SetupSection, failureKey, failurePolish, FHandler.GetLastErrorMessage()));
        break;
    }
    return false;
}

void TNovitusSetupWindow::TestCommunication()
{
    std::string device;
    std::string version;
    // A printer that connects but gives no version has no text of its own: it says why itself.
    if (OnPrinter([&] { return FHandler.ReadVersion(device, version); }, "ErrorCannotReadPrinterInfo",
                  "Nie można odczytać informacji o urządzeniu. Komunikat błędu: %s")) {
        std::string text = FiscalWindowText(SetupSection, "NotifyConnectionTestSuccessful",
                                            "Nawiązano łączność z urządzeniem, które przedstawia się jako %s wersja %s.",
                                            device);
        if (const std::size_t at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, version);
        Velmocommons::NotifyMsg(text);
    }
}

void TNovitusSetupWindow::ShowPrinterInfo()
{
    std::vector<std::string> lines;
    if (OnPrinter([&] { return FHandler.ReadPrinterInfo(lines); }, "ErrorCannotReadPrinterInfo",
                  "Nie można odczytać informacji o urządzeniu. Komunikat błędu: %s")) {
        TNovitusPrinterInfoWindow window(this);
        window.Execute(lines);
    }
}

void TNovitusSetupWindow::ProgramHeader()
{
    if (!Velmocommons::ConfirmMsg(FiscalWindowText(
            SetupSection, "ProgramHeaderPrompt",
            "Nastąpi zaprogramowanie nagłówka drukowanych paragonów fiskalnych zgodnie z treścią pola powyżej. "
            "Warunkiem powodzenia operacji jest to, aby od ostatniego raportu dobowego nie było sprzedaży. "
            "Kontynuować?")))
        return;
    const std::string header = Velmocommons::AnsiTrimText(ToStdString(FUi->MHeader->toPlainText()));
    if (OnPrinter([&] { return FHandler.ProgramHeader(header, 0, 0); }, "ErrorCannotProgramHeader",
                  "Nie można zaprogramować nagłówka. Komunikat błędu: %s"))
        Velmocommons::NotifyMsg(FiscalWindowText(SetupSection, "NotifyHeaderProgrammedSuccessfully",
                                                 "Nagłówek został zaprogramowany pomyślnie."));
}

void InstallNovitusSetupWindow(TNovitusHandler& handler, QWidget* parent)
{
    handler.SetSetupWindow([parent](TFiscalHandler& shown) {
        TNovitusSetupWindow window(
            static_cast<TNovitusHandler&>(shown), [] { return DetectSerialPorts(); }, OwnerOf(parent));
        return window.Execute();
    });
}

} // namespace Clientfiscal
