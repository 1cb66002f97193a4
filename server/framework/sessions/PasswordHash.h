#pragma once

#include <string>
#include <string_view>

namespace Velmoserver {

// Stored user passwords: salted PBKDF2-HMAC-SHA256, kept in a self-describing text
//   "pbkdf2-sha256$<iterations>$<salt, Base64>$<derived key, Base64>"
// so that a later change of the iteration count leaves older hashes readable. The hash is taken
// over the password's bytes exactly as the client sends them, at save and at login alike (never over
// an SQL-quoted copy). Older databases hold unsalted MD5 digests (32 hexadecimal digits); they are
// still accepted, once, and then replaced by the caller.

// OWASP's recommendation for PBKDF2-HMAC-SHA256 (2023).
inline constexpr int PasswordHashIterations = 600000;

// A new stored form with a fresh random salt. Velmocommons::Exception when OpenSSL fails.
std::string HashPassword(std::string_view password, int iterations = PasswordHashIterations);

enum class TPasswordMatch {
    None,
    Current, // a stored PBKDF2 form matches
    Legacy,  // a stored MD5 digest matches: store HashPassword instead
};

// Compares in constant time; an unreadable stored form matches nothing.
TPasswordMatch MatchPassword(std::string_view password, std::string_view stored);

// A stored form of the current kind and iteration count that no password matches, made once per
// process and never stored: checking a password against it takes as long as against a user's, so
// that a login that does not exist is answered no sooner than a wrong password.
const std::string& UnmatchablePasswordHash();

} // namespace Velmoserver
