#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The e-mail page's rules, without Qt: what a complete SMTP account needs, the port and font size
// typed as text, the security option against the stored switch pair (UseSSL, SecurityOption) and
// the priority items against the stored priority. Any thread.
namespace Clientsettings {

inline constexpr std::int32_t DefaultSmtpPort = 25;
inline constexpr std::int32_t SecureSmtpPort = 465;

// With the account configured, the login, the host and the sender, trimmed, must not be empty.
bool SmtpAccountComplete(bool configure, std::string_view login, std::string_view host, std::string_view from);
// A port that is not a number above 0 is the default port.
std::int32_t SmtpPortOfText(std::string_view text);
// A font size that is not a number above 0 keeps the stored one.
std::int32_t FontSizeOfText(std::string_view text, std::int32_t stored);
// The port a security option (item 0 none, 1-4 SSL 3.0 to TLS 1.2) proposes.
std::int32_t SmtpPortOfSecurityItem(int item);

// The security item of the stored switches; nothing (the combo stays) for an option outside 1-4.
std::optional<int> SecurityItemOf(bool useSsl, std::int32_t securityOption);
struct TSmtpSecurity
{
    bool UseSsl = false;
    std::int32_t SecurityOption = 0;
    bool operator==(const TSmtpSecurity&) const = default;
};
// Item 0 turns SSL off and keeps the stored option.
TSmtpSecurity SecurityOfItem(int item, std::int32_t storedOption);

// Priorities 1 high, 2 normal, 3 low are items 0-2; another value leaves the combo as it is.
std::optional<int> PriorityItemOf(std::int32_t priority);
std::int32_t PriorityOfItem(int item);

} // namespace Clientsettings
