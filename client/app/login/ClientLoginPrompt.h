#pragma once

#include "client/connection/session/LoginPrompt.h"

#include <functional>
#include <memory>

// The client's login prompt: the connection's logins show the login and new-password windows, its
// questions and messages are the program's message boxes, and an address that logged in joins the
// remembered ones of the local settings. When stopRequested answers true after a window or box has
// closed (the program was asked to end), the login is cancelled: ELoginCancelled unwinds to main().
// Windows are built on first use and kept. GUI thread only.
namespace Velmocommons {

class TLocalSettingsBase;
class TLoginWindow;
class TNewPasswordWindow;

class TClientLoginPrompt : public Network::TLoginPrompt
{
public:
    // localSettings: the client's, kept alive by the caller as long as the prompt.
    explicit TClientLoginPrompt(TLocalSettingsBase& localSettings, std::function<bool()> stopRequested = {});
    ~TClientLoginPrompt() override;

    TClientLoginPrompt(const TClientLoginPrompt&) = delete;
    TClientLoginPrompt& operator=(const TClientLoginPrompt&) = delete;

    bool ShowLogin(Network::TLoginPromptValues& values) override;
    void RememberServerPath(const std::string& path, std::int32_t port, bool useSsl) override;
    bool ShowNewPassword(std::string& password1, std::string& password2) override;
    bool Ask(const std::string& question) override;
    void ShowError(const std::string& message) override;
    void ShowWarning(const std::string& message) override;
    void ShowInformation(const std::string& message) override;

    TLoginWindow& LoginWindow();
    TNewPasswordWindow& NewPasswordWindow();

private:
    // Raises ELoginCancelled when the program is to end.
    void StopIfRequested() const;

    TLocalSettingsBase& FLocalSettings;
    std::function<bool()> FStopRequested;
    std::unique_ptr<TLoginWindow> FLoginWindow;
    std::unique_ptr<TNewPasswordWindow> FNewPasswordWindow;
};

} // namespace Velmocommons
