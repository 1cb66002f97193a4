#pragma once

#include "client/fiscal/emulator/FiscalEmulator.h"
#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Ui {
class TEmulatorSetupWindow;
}

// The emulator's setup (EmulatorSetupWindow.ui): its warning and version, the receipt header,
// footer and system number, the storage switch, and programming the typed header into the device
// state at once. Section [DAVIRIZODDEVICESETUPWND]. GUI thread only.
namespace Clientfiscal {

class TEmulatorSetupWindow : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TEmulatorSetupWindow(TFiscalEmulator& emulator, QWidget* parent = nullptr);
    ~TEmulatorSetupWindow() override;

    // Loads the emulator's values and shows the window modally; on OK saves them. True on OK.
    bool Execute();

private:
    void UpdateInterface();
    void ProgramHeader();

    TFiscalEmulator& FEmulator;
    std::unique_ptr<Ui::TEmulatorSetupWindow> FUi;
};

// The emulator's setup runs this window over the parent (nullptr: the window active when it opens).
void InstallEmulatorSetupWindow(TFiscalEmulator& emulator, QWidget* parent);

} // namespace Clientfiscal
