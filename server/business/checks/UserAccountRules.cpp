/*
 * Judges passwords, logins, signatures and the right to insert with a plain yes or no, setting no
 * code. The text rules convert UTF-8 to UTF-16 first and share the two ASCII helpers, for which an
 * accented letter is no letter.
 */
#include "server/business/checks/UserAccountRules.h"

#include "server/business/request/GxRequest.h"

#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Actions.h"

#include <algorithm>

namespace Gxserver {

namespace {

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool IsPasswordWellFormed(std::string_view password)
{
    const std::u16string text = Velmocommons::Utf8ToUtf16(password);
    // Other characters are allowed and count towards the length: six "ą" with "a1" make 8 and
    // pass.
    return text.size() >= 8 && std::ranges::any_of(text, IsAsciiLetter) && std::ranges::any_of(text, IsAsciiDigit);
}

bool IsLoginWellFormed(std::string_view login)
{
    const std::u16string text = Velmocommons::Utf8ToUtf16(login);
    // "jan.k" passes, while "żona" has the length but fails on its first letter.
    return text.size() >= 4 && std::ranges::all_of(text, [](char16_t c) {
               return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'.' || c == u'_';
           });
}

bool IsSignatureWellFormed(std::string_view signature)
{
    const std::u16string text = Velmocommons::Utf8ToUtf16(signature);
    return !text.empty() &&
           std::ranges::all_of(text, [](char16_t c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

bool CheckInsertAllowed(const TGxRequest& request)
{
    const Velmoserver::TAccessRightsRecord* rights = request.AccessRights();
    // A request without a rights record is refused, and the null test must stay first.
    return rights != nullptr && (rights->Administrator || rights->MayRunAction(Protocol::ActionInsertObject));
}

} // namespace Gxserver
