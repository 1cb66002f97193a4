#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TEmailSettingsWnd;
}

namespace Companysettings {
class TMySettings;
}

// The e-mail settings page in a dialog of its own (EmailSettingsWnd.ui), opened from the send
// window: the SMTP account, the message defaults and templates of EditedSettings, with "[użytkownika]"
// or "[globalne]" in the caption. Save keeps the window open while the page refuses an incomplete
// account, then asks whether to store the options (No keeps it open); Cancel, Esc and the close box
// ask first when something was typed. The caller loads, shows and, on OK, saves and stores.
// Section [EMAILSETTINGSWND]. Made once and kept; GUI thread only.
namespace Clientsettings {

class TSettingsPageEmail;

class TEmailSettingsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TEmailSettingsWnd(QWidget* parent = nullptr);
    ~TEmailSettingsWnd() override;

    // The settings the page edits, the caller's; personal: the user's own (for the caption).
    void SetEditedSettings(Companysettings::TMySettings* settings, bool personal);
    void LoadFromSettings();
    void SaveToSettings();
    // Modal over parent; true after Save was confirmed.
    bool Execute(QWidget& parent);

    Clientsettings::TSettingsPageEmail& Page() const { return *FPage; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Save();

    std::unique_ptr<Ui::TEmailSettingsWnd> FUi;
    Clientsettings::TSettingsPageEmail* FPage = nullptr;
    Companysettings::TMySettings* FEditedSettings = nullptr;
    bool FPersonal = false;
    std::vector<std::string> FShownInput;
};

} // namespace Clientsettings
