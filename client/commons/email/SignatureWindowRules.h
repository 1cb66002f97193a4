#pragma once

#include <string>
#include <string_view>

// What the PDF signing windows decide: the signature window goes on once a certificate file is
// named (blanks alone name none); the password windows take any password but an empty one, as
// typed: blanks belong to a password.
namespace Clientcommons {

// The text without the blanks and control characters at its ends, as the windows' edits give it.
std::string TrimmedText(std::string_view text);
bool CanGoOnWithCertificate(std::string_view certificateFile);
bool CanConfirmPassword(std::string_view password);

} // namespace Clientcommons
