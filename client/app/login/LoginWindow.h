#pragma once

#include "client/connection/session/LoginPrompt.h"
#include "client/framework/forms/BaseForm.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TLoginWindow;
}

// The login window (LoginWindow.ui): login and password, and a network section with the server's
// address (the remembered ones offered), port and TLS switch, which opens at every showing and
// shows and hides inside the layout. It closes only by OK or Cancel: Esc and the close button do
// nothing. Fixed Polish texts; section [LOGINWND]. GUI thread only.
namespace Velmocommons {

class THowToStartWnd;

class TLoginWindow : public TBaseForm
{
    Q_OBJECT

public:
    explicit TLoginWindow(QWidget* parent = nullptr);
    ~TLoginWindow() override;

    // Shows the window modally with the connection's values and the remembered addresses; on OK
    // fills the user's choice into values and empties the password box. False when cancelled.
    bool Ask(Network::TLoginPromptValues& values, const std::vector<std::string>& rememberedServers);

    void SetNetworkSectionShown(bool shown);
    bool NetworkSectionShown() const;
    // Built on first use and kept.
    THowToStartWnd& HowToStartWindow();

private:
    void Prepare(const Network::TLoginPromptValues& values, const std::vector<std::string>& rememberedServers);
    void OnOkClick();
    void OnResetPasswordClick();

    bool FTlsOptionEnabled = true;
    std::function<void()> FOnResetPassword;
    Network::TLoginPromptValues* FValues = nullptr;
    std::unique_ptr<Ui::TLoginWindow> FUi;
    std::unique_ptr<THowToStartWnd> FHowToStart;
};

} // namespace Velmocommons
