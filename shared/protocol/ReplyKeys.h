#pragma once

#include <string_view>

// The keys of the "key=value" reply lines that clients read: the login reply (action 1) and the
// user status (action 12). Keys are compared exactly, letter case included.
namespace Protocol::ReplyKeys {

// Login reply: the user's numeric id, display name, privilege value and signature.
inline constexpr std::string_view UserId = "id";
inline constexpr std::string_view Name = "name";
inline constexpr std::string_view Privileges = "privileges";
inline constexpr std::string_view Signature = "signature";
// Login reply: not 0 when the user's password has expired.
inline constexpr std::string_view PasswordExpired = "password_expired";
// Login reply: the new session's id, sent back with every request of the session.
inline constexpr std::string_view SessionId = "sessionid";
// Login reply: the installation's settings key (64 hexadecimal digits), under which the company
// settings' secrets are enciphered.
inline constexpr std::string_view SettingsKey = "settingskey";
// User status reply: 2 when the user has a live login already.
inline constexpr std::string_view UserStatus = "userstatus";

} // namespace Protocol::ReplyKeys
