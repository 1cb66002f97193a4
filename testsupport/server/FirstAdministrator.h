#pragma once

#include <string>

// The first administrator of a new database has to change his initial password before anything else.
// Tests about other things start past that change: this statement gives the account the expiry of a
// changed password.
namespace TestSupport {

inline const std::string PastFirstPasswordChangeSql =
    "UPDATE tb_users SET password_expiration = -2209161600 WHERE login = 'admin'";

// The tests' administrator password "adminPass1" stored at 1,000 iterations, as the test support's
// other users are: a login costs what the stored count says, and at the server's full count the
// administrator's login was most of a short test's time.
inline const std::string AdministratorPasswordHash =
    "pbkdf2-sha256$1000$MKCZEYhm9xBceZ+A0cwn3g==$7vsPXmbbu75AiC9XZFIf3pCQdEJ4fjRa51bNVous/GQ=";

} // namespace TestSupport
