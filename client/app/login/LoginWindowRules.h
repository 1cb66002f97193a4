#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The rules of the login and new-password windows, without Qt: what OK makes of the typed values.
// Both windows trim alike (spaces and control characters at both ends), so a password set in the
// new-password window can always be typed at the next login.
namespace Velmocommons {

// What the login window holds when OK is pressed.
struct TLoginEntry
{
    std::string Login;
    std::string Password;
    std::string ServerPath;
    std::string PortText;
    bool TlsTicked = false;
    bool TlsOptionEnabled = true;
};

// What OK hands back: an error to show, with the window left open, or the values.
struct TLoginOutcome
{
    std::string Error;
    std::string Login;
    std::string Password;
    // Empty: keep the connection's address; 0: keep its port.
    std::string ServerPath;
    std::int32_t Port = 0;
    bool UseSSL = false;
};

class TLoginWindowRules
{
public:
    static std::string Trim(std::string_view text);
    static TLoginOutcome Accept(const TLoginEntry& entry);
    // The digits of the text (a leading minus kept); 0 without any, -1 outside a port's range.
    static std::int32_t PortFromText(std::string_view text);
    static const char* NetworkButtonCaption(bool sectionShown);
    // OK of the new-password window: both entries the same once trimmed, and not empty.
    static bool NewPasswordAcceptable(std::string_view password1, std::string_view password2);
};

} // namespace Velmocommons
