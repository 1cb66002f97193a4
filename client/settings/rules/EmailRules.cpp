/*
 * Converts between what the e-mail page's controls hold and the values that are stored. Port and
 * font size share one strict number parser and differ only in their fallback. The combo
 * conversions work in pairs, and an empty optional tells the caller that no item matches the
 * stored value.
 */
#include "client/settings/rules/EmailRules.h"

#include <charconv>

namespace Clientsettings {

namespace {

bool Blank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::optional<std::int32_t> PositiveNumber(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // The parser below skips no leading blanks, so outer spaces go first: " 465 " becomes "465".
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters as in "25x", and the error check covers text
    // without digits and 32-bit overflow.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool SmtpAccountComplete(bool configure, std::string_view login, std::string_view host, std::string_view from)
{
    return !configure || (!Blank(login) && !Blank(host) && !Blank(from));
}

std::int32_t SmtpPortOfText(std::string_view text)
{
    return PositiveNumber(text).value_or(DefaultSmtpPort);
}

std::int32_t FontSizeOfText(std::string_view text, std::int32_t stored)
{
    return PositiveNumber(text).value_or(stored);
}

std::int32_t SmtpPortOfSecurityItem(int item)
{
    return item == 0 ? DefaultSmtpPort : SecureSmtpPort;
}

std::optional<int> SecurityItemOf(bool useSsl, std::int32_t securityOption)
{
    if (!useSsl) {
        return 0;
    }
    if (securityOption >= 1 && securityOption <= 4) {
        return securityOption;
    }
    return std::nullopt;
}

TSmtpSecurity SecurityOfItem(int item, std::int32_t storedOption)
{
    if (item >= 1 && item <= 4) {
        return {true, item};
    }
    // The stored option passes through, so item 0 with a stored 3 gives {false, 3} and the 3 is
    // not lost.
    return {false, storedOption};
}

std::optional<int> PriorityItemOf(std::int32_t priority)
{
    if (priority >= 1 && priority <= 3) {
        return priority - 1;
    }
    return std::nullopt;
}

std::int32_t PriorityOfItem(int item)
{
    return item + 1;
}

} // namespace Clientsettings
