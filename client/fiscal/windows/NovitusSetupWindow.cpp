/*
 * Runs the modal setup dialog of one fiscal printer handler. Execute copies the handler's values
 * into the controls, and keeps the port string and the printout header in members; these and the
 * controls are saved together only on OK. The buttons meanwhile act on the handler at once, so
 * what they applied or programmed outlives Cancel. Every button that talks to the printer goes
 * through OnPrinter, which runs a callback on the connected device and reports failures. The
 * header buttons reach it through ProgramOnPrinter, which asks first and announces success
 * afterwards.
 */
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

#include <QFileDialog>
#include <QFileInfo>

namespace Clientfiscal {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

constexpr std::string_view SetupSection = "NOVITUSFISCALDEVICESETUPWND";
// Shared by the three programming operations (plain, printout and bitmap header); the deletion
// brings texts of its own. The "%s" takes the handler's last error message.
constexpr std::string_view ProgrammedKey = "NotifyHeaderProgrammedSuccessfully";
constexpr std::string_view ProgrammedPolish = "Nagłówek został zaprogramowany pomyślnie.";
constexpr std::string_view CannotProgramKey = "ErrorCannotProgramHeader";
constexpr std::string_view CannotProgramPolish = "Nie można zaprogramować nagłówka. Komunikat błędu: %s";

} // namespace

// The handler is kept by reference and must outlive the window. The ports function is only stored
// here and is called each time the port window opens, so the list is as fresh as that click.
TNovitusSetupWindow::TNovitusSetupWindow(TNovitusHandler& handler, std::function<std::vector<std::string>()> ports,
                                         QWidget* parent)
    : TBaseForm("NovitusFiscalDeviceSetupWnd", parent)
    , FHandler(handler)
    , FPorts(std::move(ports))
    , FUi(std::make_unique<Ui::TNovitusSetupWindow>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Rows are added in the order of NovitusDrivers, because the row index itself is the driver
    // number that Execute and ApplyDevice read and write.
    for (const std::string_view driver : NovitusDrivers)
        FUi->CBPrinterDriver->addItem(ToQString(driver));
    // QComboBox emits activated only for a choice made by the user, so Execute can set the index
    // without enabling the apply button.
    connect(FUi->CBPrinterDriver, &QComboBox::activated, this, [this] { FUi->BApplyDeviceSettings->setEnabled(true); });
    connect(FUi->CBPrintFooter, &QCheckBox::toggled, this, &TNovitusSetupWindow::UpdateInterface);
    connect(FUi->BCommunicationPort, &QPushButton::clicked, this, &TNovitusSetupWindow::EditPort);
    connect(FUi->BApplyDeviceSettings, &QPushButton::clicked, this, &TNovitusSetupWindow::ApplyDevice);
    connect(FUi->BCommunicationTest, &QPushButton::clicked, this, &TNovitusSetupWindow::TestCommunication);
    // Lambdas fix the argument: clicked carries a checked flag of its own, which a direct
    // connection would pass on as "extended".
    connect(FUi->BBasicPrinterInfo, &QPushButton::clicked, this, [this] { ShowPrinterInfo(false); });
    connect(FUi->BExtendedPrinterInfo, &QPushButton::clicked, this, [this] { ShowPrinterInfo(true); });
    connect(FUi->BProgramHeader, &QPushButton::clicked, this, &TNovitusSetupWindow::ProgramHeader);
    connect(FUi->BProgramPrintoutHeader, &QPushButton::clicked, this, &TNovitusSetupWindow::ProgramPrintoutHeader);
    connect(FUi->EBitmapHeaderPath, &QLineEdit::textChanged, this, &TNovitusSetupWindow::UpdateInterface);
    connect(FUi->SBBitmapHeaderPath, &QToolButton::clicked, this, &TNovitusSetupWindow::BrowseBitmap);
    connect(FUi->BProgramBitmapHeader, &QPushButton::clicked, this, &TNovitusSetupWindow::ProgramBitmapHeader);
    connect(FUi->BDeleteBitmapHeader, &QPushButton::clicked, this, &TNovitusSetupWindow::DeleteBitmapHeader);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here because the unique_ptr must see the complete Ui class to delete it, and the header
// only declares that class.
TNovitusSetupWindow::~TNovitusSetupWindow() = default;

// Every control is loaded anew on each call, so edits abandoned with Cancel do not show up if the
// same window is opened again.
bool TNovitusSetupWindow::Execute()
{
    const TNovitusSetupValues values = LoadNovitusSetup(FHandler);
    // The port string has no control on the page that could hold it, so the member carries it
    // between EditPort, ApplyDevice and the save.
    FPortConfigString = values.PortConfigString;
    FUi->LLibraryVersion->setText(
        ToQString(FiscalWindowText(SetupSection, "LibraryVersion", "Wersja biblioteki: %s", FHandler.GetLibraryVersion())));
    FUi->CBPrinterDriver->setCurrentIndex(values.Driver);
    FUi->MHeader->setPlainText(ToQString(values.Header));
    FUi->CBPrintFooter->setChecked(values.PrintFooter);
    FUi->MFooter->setPlainText(ToQString(values.Footer));
    FUi->CBPrintSystemNumber->setChecked(values.PrintSystemNumber);
    // The frame is given the member, not the local values, and nothing is read back from the frame
    // later: both OK and ProgramPrintoutHeader take FPrintoutHeader as it then stands.
    FPrintoutHeader = values.PrintoutHeader;
    FUi->PrintoutHeaderFrame->Load(FPrintoutHeader);
    FUi->EBitmapHeaderPath->setText(ToQString(values.BitmapHeaderPath));
    FUi->PageControl->setCurrentIndex(0);
    // The driver and port shown are now the handler's own, so there is nothing to apply until the
    // user picks a driver or EditPort returns a port.
    FUi->BApplyDeviceSettings->setEnabled(false);
    // Needed although the signals call it too: they fire only on a change. Setting an already
    // unticked box to unticked emits no toggled, and the footer field would keep the state it had.
    UpdateInterface();
    if (exec() != Accepted)
        return false;
    const Velmocommons::TWaitCursor wait;
    // The braces fill the structure by position, so their order must follow its members. Header
    // and footer are both strings, and swapping them would still compile.
    SaveNovitusSetup(FHandler, {FPortConfigString, FUi->CBPrinterDriver->currentIndex(),
                                ToStdString(FUi->MHeader->toPlainText()), FUi->CBPrintFooter->isChecked(),
                                ToStdString(FUi->MFooter->toPlainText()), FUi->CBPrintSystemNumber->isChecked(),
                                FPrintoutHeader, ToStdString(FUi->EBitmapHeaderPath->text())});
    return true;
}

// Unticking the footer only disables its text; the text stays in the field and is still passed on
// by OK. A path made of spaces alone trims to empty and leaves the bitmap button disabled.
void TNovitusSetupWindow::UpdateInterface()
{
    FUi->MFooter->setEnabled(FUi->CBPrintFooter->isChecked());
    FUi->BProgramBitmapHeader->setEnabled(!BitmapPath().empty());
}

std::string TNovitusSetupWindow::BitmapPath() const
{
    return Velmocommons::AnsiTrimText(ToStdString(FUi->EBitmapHeaderPath->text()));
}

void TNovitusSetupWindow::EditPort()
{
    // The new port stays in this window until it is applied or saved with OK, so a communication
    // test run before that still uses the handler's previous port. Cancel gives no value and
    // changes nothing.
    TNovitusPortWindow window(this);
    if (const std::optional<std::string> port = window.Execute(FPortConfigString, FPorts())) {
        FPortConfigString = *port;
        FUi->BApplyDeviceSettings->setEnabled(true);
    }
}

void TNovitusSetupWindow::ApplyDevice()
{
    // Only the port and the driver are filled in; the other fields do not reflect what is typed on
    // the pages. Unsaved header and footer edits therefore still wait for OK.
    TNovitusSetupValues device;
    device.PortConfigString = FPortConfigString;
    device.Driver = FUi->CBPrinterDriver->currentIndex();
    ApplyNovitusDevice(FHandler, device);
    FUi->BApplyDeviceSettings->setEnabled(false);
}

bool TNovitusSetupWindow::OnPrinter(const std::function<bool()>& operation, std::string_view failureKey,
                                    std::string_view failurePolish)
{
    // The outcome is kept outside the block so that the wait cursor ends with it, before a message
    // box opens; otherwise the busy cursor would stay over a box that waits for a click.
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
        // An empty key keeps a failed operation silent, with the false result as its only sign.
        // The error message is read after the device run has ended, so the handler must still hold
        // it then.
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
        // FiscalWindowText fills only the first "%s", here with the device name, so the version
        // goes into the next one by hand. A device "ABC" of version "2.0" ends the text with "ABC
        // wersja 2.0". A translation must keep this order, and one with a single "%s" leaves the
        // version out.
        if (const std::size_t at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, version);
        Velmocommons::NotifyMsg(text);
    }
}

void TNovitusSetupWindow::ShowPrinterInfo(bool extended)
{
    std::vector<std::string> lines;
    if (OnPrinter([&] { return FHandler.ReadPrinterInfo(lines, extended); }, "ErrorCannotReadPrinterInfo",
                  "Nie można odczytać informacji o urządzeniu. Komunikat błędu: %s")) {
        // Opened only after OnPrinter has returned, so the printer is not kept connected while the
        // user reads the lines.
        TNovitusPrinterInfoWindow window(this);
        window.Execute(lines);
    }
}

// Answering No leaves the handler and the printer untouched. Before runs ahead of the connection,
// so its effect remains even when the printer then cannot be reached.
void TNovitusSetupWindow::ProgramOnPrinter(const TPrinterHeaderOperation& operation)
{
    if (!Velmocommons::ConfirmMsg(FiscalWindowText(SetupSection, operation.PromptKey, operation.PromptPolish)))
        return;
    if (operation.Before)
        operation.Before();
    if (OnPrinter(operation.Run, operation.FailureKey, operation.FailurePolish))
        Velmocommons::NotifyMsg(FiscalWindowText(SetupSection, operation.SuccessKey, operation.SuccessPolish));
}

void TNovitusSetupWindow::ProgramHeader()
{
    // The text is trimmed before it is sent, so blank lines at its end do not reach the printer.
    // Capturing it by reference is enough because the operation runs before this method returns.
    const std::string header = Velmocommons::AnsiTrimText(ToStdString(FUi->MHeader->toPlainText()));
    ProgramOnPrinter({"ProgramHeaderPrompt",
                      "Nastąpi zaprogramowanie nagłówka drukowanych paragonów fiskalnych zgodnie z treścią pola "
                      "powyżej. Warunkiem powodzenia operacji jest to, aby od ostatniego raportu dobowego nie było "
                      "sprzedaży. Kontynuować?",
                      {},
                      [&] { return FHandler.ProgramHeader(header, 0, 0); },
                      ProgrammedKey, ProgrammedPolish, CannotProgramKey, CannotProgramPolish});
}

void TNovitusSetupWindow::ProgramPrintoutHeader()
{
    // The edited header goes to the handler first and stays there even if the window is cancelled.
    ProgramOnPrinter({"ProgramPrintoutHeaderPrompt",
                      "Nastąpi zaprogramowanie nagłówka drukowanych paragonów fiskalnych zgodnie z ustawieniami "
                      "powyżej. Warunkiem powodzenia operacji jest to, aby od ostatniego raportu dobowego nie było "
                      "sprzedaży. Kontynuować?",
                      [this] { FHandler.SetPrintoutHeader(FPrintoutHeader); },
                      [this] { return FHandler.ProgramPrintoutHeader(); },
                      ProgrammedKey, ProgrammedPolish, CannotProgramKey, CannotProgramPolish});
}

void TNovitusSetupWindow::ProgramBitmapHeader()
{
    // UpdateInterface keeps the button disabled while the trimmed path is empty, so a click brings
    // a path with some text; whether the file can be used shows only in the result of the
    // operation.
    const std::string path = BitmapPath();
    ProgramOnPrinter({"ProgramBitmapHeaderPrompt",
                      "Nastąpi zaprogramowanie graficznego nagłówka paragonów fiskalnych ze wskazanego pliku "
                      "źródłowego. Kontynuować?",
                      {},
                      [&] { return FHandler.WriteBitmapHeader(path); },
                      ProgrammedKey, ProgrammedPolish, CannotProgramKey, CannotProgramPolish});
}

void TNovitusSetupWindow::DeleteBitmapHeader()
{
    // Works without a path, so UpdateInterface never disables its button, and the path in the
    // field stays as it is.
    ProgramOnPrinter({"DeleteBitmapHeaderPrompt",
                      "Jeżeli w urządzeniu fiskalnym zapisany jest obecnie nagłówek graficzny paragonów, zostanie on "
                      "usunięty. Kontynuować?",
                      {},
                      [this] { return FHandler.DeleteBitmapHeader(); },
                      "NotifyHeaderBitmapDeletedSuccessfully",
                      "Zapisany w urządzeniu fiskalnym aktualny nagłówek graficzny paragonów został pomyślnie usunięty.",
                      "ErrorCannotDeleteBitmapHeader",
                      "Nie można usunąć aktualnego nagłówka graficznego paragonów zapisanego w urządzeniu fiskalnym. "
                      "Komunikat błędu: %s"});
}

void TNovitusSetupWindow::BrowseBitmap()
{
    QFileDialog dialog(this, QString(), ToQString(BitmapPath()));
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    // Qt's own dialog is an ordinary widget, which keeps the object name set above within reach of
    // code that looks for it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromUtf8("Mapy bitowe (*.bmp);;Wszystkie pliki (*.*)"));
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    // An absolute path does not depend on the working directory of a later run. Setting the text
    // fires textChanged, which enables the programming button; nothing is sent or saved yet.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        FUi->EBitmapHeaderPath->setText(QFileInfo(dialog.selectedFiles().front()).absoluteFilePath());
}

void InstallNovitusSetupWindow(TNovitusHandler& handler, QWidget* parent)
{
    // A new window is built for each setup. The parent pointer is kept in the callback and must
    // stay valid as long as setups can be run, while the active window is looked up at each
    // opening. The cast relies on the handler passing itself, as the callback is installed on a
    // TNovitusHandler.
    handler.SetSetupWindow([parent](TFiscalHandler& shown) {
        TNovitusSetupWindow window(
            static_cast<TNovitusHandler&>(shown), [] { return DetectSerialPorts(); }, OwnerOf(parent));
        return window.Execute();
    });
}

} // namespace Clientfiscal
