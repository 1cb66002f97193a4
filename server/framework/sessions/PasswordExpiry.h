#pragma once

#include <cstdint>
#include <optional>

namespace Velmoserver {

// When a user's password expires, as tb_users.password_expiration holds it (the database's seconds).
//
// The empty date (1899-12-30) and no value at all mean "never": the accounts of older databases and
// those made by hand carry one of them. Any later time is an expiry that has come once now reaches it.

// The expiry that never comes; a changed password gets it.
inline constexpr std::int64_t PasswordNeverExpires = -2209161600;

// Whether a password with that expiry has to be changed at now.
bool IsPasswordExpired(std::optional<std::int64_t> expiration, std::int64_t now);

} // namespace Velmoserver
