/*
 * Trims text and decides from it whether the signing windows may go on.
 */
#include "client/commons/email/SignatureWindowRules.h"

namespace Clientcommons {

std::string TrimmedText(std::string_view text)
{
    // The cast keeps bytes of 128 and above, as in UTF-8 letters, from turning negative where char
    // is signed and being trimmed as blanks.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

bool CanGoOnWithCertificate(std::string_view certificateFile)
{
    return !TrimmedText(certificateFile).empty();
}

bool CanConfirmPassword(std::string_view password)
{
    return !password.empty();
}

} // namespace Clientcommons
