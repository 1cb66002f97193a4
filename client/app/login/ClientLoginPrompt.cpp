#include "client/app/login/ClientLoginPrompt.h"

#include "client/app/login/LoginWindow.h"
#include "client/app/login/NewPasswordWindow.h"
#include "client/framework/forms/MessageBoxes.h"
#include "shared/foundation/settings/LocalSettingsBase.h"

namespace Velmocommons {

TClientLoginPrompt::TClientLoginPrompt(TLocalSettingsBase& localSettings, std::function<bool()> stopRequested)
    : FLocalSettings(localSettings)
    , FStopRequested(std::move(stopRequested))
{
}

TClientLoginPrompt::~TClientLoginPrompt() = default;

TLoginWindow& TClientLoginPrompt::LoginWindow()
{
    if (!FLoginWindow) {
        FLoginWindow = std::make_unique<TLoginWindow>();
    }
    return *FLoginWindow;
}

TNewPasswordWindow& TClientLoginPrompt::NewPasswordWindow()
{
    if (!FNewPasswordWindow) {
        FNewPasswordWindow = std::make_unique<TNewPasswordWindow>();
    }
    return *FNewPasswordWindow;
}

bool TClientLoginPrompt::ShowLogin(Network::TLoginPromptValues& values)
{
    std::vector<std::string> servers;
    for (int index = 0; index < FLocalSettings.GetServerCount(); ++index) {
        servers.push_back(FLocalSettings.GetServer(index));
    }
    const bool accepted = LoginWindow().Ask(values, servers);
    StopIfRequested();
    return accepted;
}

void TClientLoginPrompt::RememberServerPath(const std::string& path, std::int32_t port, bool useSsl)
{
    FLocalSettings.SetPath(path);
    FLocalSettings.SetPort(port);
    FLocalSettings.SetUseSSL(useSsl);
    FLocalSettings.AddServer(path);
}

bool TClientLoginPrompt::ShowNewPassword(std::string& password1, std::string& password2)
{
    const bool accepted = NewPasswordWindow().Ask(password1, password2);
    StopIfRequested();
    return accepted;
}

bool TClientLoginPrompt::Ask(const std::string& question)
{
    const bool yes = ConfirmMsg(question);
    StopIfRequested();
    return yes;
}

void TClientLoginPrompt::ShowError(const std::string& message)
{
    ErrorMsg(message);
    StopIfRequested();
}

void TClientLoginPrompt::ShowWarning(const std::string& message)
{
    WarnMsg(message);
    StopIfRequested();
}

void TClientLoginPrompt::ShowInformation(const std::string& message)
{
    NotifyMsg(message);
    StopIfRequested();
}

void TClientLoginPrompt::StopIfRequested() const
{
    if (FStopRequested && FStopRequested()) {
        throw Network::ELoginCancelled();
    }
}

} // namespace Velmocommons
