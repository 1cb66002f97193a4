#pragma once

#include "client/fiscal/novitus/NovitusHandler.h"
#include "client/framework/forms/BaseForm.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TNovitusSetupWindow;
}

// The vendor printer's setup (NovitusSetupWindow.ui): driver and port (applied at once or on OK),
// a communication test, the printer's basic and extended information, the plain header programmed
// at once, the printout header edited in a working copy that OK or its programming copies back, the
// bitmap header's file programmed or the printer's bitmap header deleted, the footer and the
// system number switch. Printer operations use the applied driver and port and disconnect on every way out.
// Section [NOVITUSFISCALDEVICESETUPWND]. GUI thread only.
namespace Clientfiscal {

class TNovitusSetupWindow : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // ports: the serial ports the port window offers.
    TNovitusSetupWindow(TNovitusHandler& handler, std::function<std::vector<std::string>()> ports,
                        QWidget* parent = nullptr);
    ~TNovitusSetupWindow() override;

    // Loads the handler's values and shows the window modally; on OK saves them. True on OK.
    bool Execute();

private:
    void UpdateInterface();
    void EditPort();
    void ApplyDevice();
    void TestCommunication();
    // A header operation of the window: asked first, then Before (when set) and Run on the connected
    // printer, told with the success or the failure text (the printer's error in its "%s").
    struct TPrinterHeaderOperation
    {
        std::string_view PromptKey;
        std::string_view PromptPolish;
        std::function<void()> Before;
        std::function<bool()> Run;
        std::string_view SuccessKey;
        std::string_view SuccessPolish;
        std::string_view FailureKey;
        std::string_view FailurePolish;
    };

    void ShowPrinterInfo(bool extended);
    void ProgramOnPrinter(const TPrinterHeaderOperation& operation);
    void ProgramHeader();
    void ProgramPrintoutHeader();
    void ProgramBitmapHeader();
    void DeleteBitmapHeader();
    void BrowseBitmap();
    // The bitmap file's field, trimmed.
    std::string BitmapPath() const;
    // Runs the operation on the connected printer and reports initialization and connection
    // failures; true when the operation succeeded.
    bool OnPrinter(const std::function<bool()>& operation, std::string_view failureKey, std::string_view failurePolish);

    TNovitusHandler& FHandler;
    std::function<std::vector<std::string>()> FPorts;
    std::string FPortConfigString;
    TPrintoutHeader FPrintoutHeader;
    std::unique_ptr<Ui::TNovitusSetupWindow> FUi;
};

// The vendor handler's setup runs this window over the parent (nullptr: the window active when it
// opens), offering the machine's serial ports.
void InstallNovitusSetupWindow(TNovitusHandler& handler, QWidget* parent);

} // namespace Clientfiscal
