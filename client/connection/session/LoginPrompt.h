#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace Network {

// What the login prompt is shown with and hands back.
struct TLoginPromptValues
{
    // In: the connection's address, port and TLS switch. Out: the user's choice; an empty address
    // and port 0 keep the connection's, and the switch counts only where TlsOptionEnabled is set.
    std::string ServerPath;
    std::int32_t ServerPort = 0;
    bool UseSSL = false;
    bool TlsOptionEnabled = true;
    bool ResetPasswordVisible = false;
    std::function<void()> OnResetPassword;
    // Out: the credentials; the prompt never fills them in beforehand.
    std::string UserLogin;
    std::string UserPassword;
};

// The windows and message boxes of a login. The connection needs no GUI: the client's login and
// new-password windows implement this, and tests script it. Called on the connection's thread,
// modally, possibly inside another request (a new login after a lost session).
class TLoginPrompt
{
public:
    virtual ~TLoginPrompt() = default;

    // The login window; false when the user cancelled.
    virtual bool ShowLogin(TLoginPromptValues& values) = 0;
    // Keeps the address that has just logged in in the local settings' address list, with the
    // port and the TLS switch the connection used.
    virtual void RememberServerPath(const std::string& path, std::int32_t port, bool useSsl) = 0;
    // The new-password window: the new password entered twice; false when the user cancelled.
    virtual bool ShowNewPassword(std::string& password1, std::string& password2) = 0;
    // A Yes/No question; true for Yes.
    virtual bool Ask(const std::string& question) = 0;
    virtual void ShowError(const std::string& message) = 0;
    virtual void ShowWarning(const std::string& message) = 0;
    virtual void ShowInformation(const std::string& message) = 0;
};

// The user cancelled a login window, or no prompt was there to ask. Not one of the system's
// exceptions on purpose: the loops that show a failed login's message and ask again let it pass,
// and the client's entry point ends the program on it.
class ELoginCancelled : public std::exception
{
public:
    const char* what() const noexcept override { return "Logowanie zostało przerwane."; }
};

} // namespace Network
