#pragma once

#include "client/settings/pages/SettingsPage.h"

class QComboBox;
class QPushButton;

// The fiscal device page of this computer: the fiscal printer handler (none, or one of the
// registered ones) and the payment mode printed on receipts. It shows the handler active in the
// process-wide registry, and saving makes the chosen one active at once, before the settings are
// stored. The setup button runs the chosen handler's own setup. Section
// [SETTINGSPAGEFISCALDEVICES]. GUI thread only.
namespace Clientsettings {

class TSettingsPageFiscalDevices : public TSettingsPage
{
    Q_OBJECT

public:
    explicit TSettingsPageFiscalDevices(QWidget* parent = nullptr);

    QComboBox* ProtocolsFrame;
    QPushButton* BSettings;

protected:
    void LoadPage(S& settings) override;
    void SavePage(S& settings) override;
    void UpdateControls() override;

private:
    void RunSetup();
};

} // namespace Clientsettings
