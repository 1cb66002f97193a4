#pragma once

#include <string>

// The first administrator of a new database has to change his initial password before anything else.
// Tests about other things start past that change: this statement gives the account the expiry of a
// changed password.
namespace TestSupport {

inline const std::string PastFirstPasswordChangeSql =
    "UPDATE tb_users SET password_expiration = -2209161600 WHERE login = 'admin'";

} // namespace TestSupport
