#pragma once

#include <string_view>

// The names of a session's variables, kept by the server between the requests of one login.
namespace Protocol::SessionVariables {

// The user's id, name, login, privileges and signature.
inline constexpr std::string_view Id = "id";
inline constexpr std::string_view Name = "name";
inline constexpr std::string_view Login = "login";
inline constexpr std::string_view Privileges = "privileges";
inline constexpr std::string_view Signature = "signature";
// "1" while the session is logged in.
inline constexpr std::string_view Logged = "logged";
// The time of the login, as the database keeps times.
inline constexpr std::string_view LogTime = "logtime";
// The session time-out in seconds, as it was at the login.
inline constexpr std::string_view Timeout = "timeout";
// Whether the user's password has expired; and the privileges the session had when it expired.
inline constexpr std::string_view PasswordExpired = "password_expired";
inline constexpr std::string_view ExpiredPrivileges = "expired_privileges";

} // namespace Protocol::SessionVariables
