#include "client/fiscal/windows/EmulatorSetupWindow.h"

#include "client/fiscal/rules/EmulatorSetup.h"
#include "client/fiscal/windows/WindowText.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/WaitCursor.h"
#include "ui_EmulatorSetupWindow.h" // made by uic from EmulatorSetupWindow.ui

namespace Clientfiscal {

namespace {

constexpr std::string_view EmulatorSection = "DAVIRIZODDEVICESETUPWND";

} // namespace

TEmulatorSetupWindow::TEmulatorSetupWindow(TFiscalEmulator& emulator, QWidget* parent)
    : TBaseForm("DavIrizodDeviceSetupWnd", parent)
    , FEmulator(emulator)
    , FUi(std::make_unique<Ui::TEmulatorSetupWindow>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(FUi->CBPrintFooter, &QCheckBox::toggled, this, &TEmulatorSetupWindow::UpdateInterface);
    connect(FUi->BProgramHeader, &QPushButton::clicked, this, &TEmulatorSetupWindow::ProgramHeader);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TEmulatorSetupWindow::~TEmulatorSetupWindow() = default;

bool TEmulatorSetupWindow::Execute()
{
    using Velmocommons::ToQString;
    const TEmulatorSetupValues values = LoadEmulatorSetup(FEmulator);
    FUi->LLibraryVersion->setText(
        ToQString(FiscalWindowText(EmulatorSection, "LibraryVersion", "Wersja biblioteki: %s", FEmulator.GetLibraryVersion())));
    FUi->MHeader->setPlainText(ToQString(values.Header));
    FUi->CBPrintFooter->setChecked(values.PrintFooter);
    FUi->MFooter->setPlainText(ToQString(values.Footer));
    FUi->CBPrintSystemNumber->setChecked(values.PrintSystemNumber);
    FUi->CBStorePrintedReceipts->setChecked(values.StorePrintedReceipts);
    FUi->PageControl->setCurrentIndex(0);
    UpdateInterface();
    if (exec() != Accepted)
        return false;
    const Velmocommons::TWaitCursor wait;
    SaveEmulatorSetup(FEmulator, {Velmocommons::ToStdString(FUi->MHeader->toPlainText()), FUi->CBPrintFooter->isChecked(),
                                  Velmocommons::ToStdString(FUi->MFooter->toPlainText()),
                                  FUi->CBPrintSystemNumber->isChecked(), FUi->CBStorePrintedReceipts->isChecked()});
    return true;
}

void TEmulatorSetupWindow::UpdateInterface()
{
    FUi->MFooter->setEnabled(FUi->CBPrintFooter->isChecked());
}

void TEmulatorSetupWindow::ProgramHeader()
{
    if (!Velmocommons::ConfirmMsg(FiscalWindowText(EmulatorSection, "ProgramHeaderPrompt",
                                                   "Nastąpi zaprogramowanie nagłówka drukowanych paragonów fiskalnych "
                                                   "zgodnie z treścią odpowiednigo pola w tym oknie. Kontynuować?")))
        return;
    TDeviceOperation outcome;
    {
        const Velmocommons::TWaitCursor wait;
        outcome = ProgramEmulatorHeader(FEmulator, Velmocommons::ToStdString(FUi->MHeader->toPlainText()));
    }
    switch (outcome) {
    case TDeviceOperation::Succeeded:
        Velmocommons::NotifyMsg(FiscalWindowText(EmulatorSection, "NotifyHeaderProgrammedSuccessfully",
                                                 "Nagłówek został zaprogramowany pomyślnie."));
        break;
    case TDeviceOperation::CannotInitialize:
        Velmocommons::ErrorMsg(FiscalWindowText("FISCALDEVICES", "ErrorCannotInitializeFiscalDevice",
                                                "Nie można zainicjować urządzenia fiskalnego."));
        break;
    case TDeviceOperation::CannotConnect:
        Velmocommons::ErrorMsg(FiscalWindowText("FISCALDEVICES", "ErrorCannotConnectWithFiscalDevice",
                                                "Nie można połączyć się z urządzeniem fiskalnym."));
        break;
    case TDeviceOperation::Failed:
        Velmocommons::ErrorMsg(FiscalWindowText(EmulatorSection, "ErrorCannotProgramHeader",
                                                "Nie można zaprogramować nagłówka. Komunikat błędu: %s",
                                                FEmulator.GetLastErrorMessage()));
        break;
    }
}

void InstallEmulatorSetupWindow(TFiscalEmulator& emulator, QWidget* parent)
{
    emulator.SetSetupWindow([parent](TFiscalHandler& handler) {
        TEmulatorSetupWindow window(static_cast<TFiscalEmulator&>(handler), OwnerOf(parent));
        return window.Execute();
    });
}

} // namespace Clientfiscal
