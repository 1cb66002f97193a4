/*
 * Turns the typed text of the login and new-password windows into checked values, keeping no state
 * between calls. Accept trims, refuses a missing login or password, then reads the port, and stops
 * at the first error. NewPasswordAcceptable compares through the same Trim.
 */
#include "client/app/login/LoginWindowRules.h"

#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <exception>

namespace Velmocommons {

namespace {

constexpr std::int32_t HighestPort = 65535;

} // namespace

std::string TLoginWindowRules::Trim(std::string_view text)
{
    return AnsiTrimText(text);
}

std::int32_t TLoginWindowRules::PortFromText(std::string_view text)
{
    const std::string digits = KeepIntegerChars(text);
    // A lone minus is no number, so "-" and "abc" both count as no port given.
    if (digits.empty() || digits == "-") {
        return 0;
    }
    try {
        const std::int64_t port = TextToInt64(digits);
        return port >= 0 && port <= HighestPort ? static_cast<std::int32_t>(port) : -1;
    } catch (const std::exception&) {
        return -1; // too many digits for any number
    }
}

TLoginOutcome TLoginWindowRules::Accept(const TLoginEntry& entry)
{
    TLoginOutcome outcome;
    outcome.Login = Trim(entry.Login);
    outcome.Password = Trim(entry.Password);
    if (outcome.Login.empty() || outcome.Password.empty()) {
        // The trimmed login and password stay in the outcome beside the error.
        outcome.Error = "Należy podać zarówno login jak i hasło.";
        return outcome;
    }
    outcome.Port = PortFromText(entry.PortText);
    // 0 passes here, since it means that the connection keeps its port.
    if (outcome.Port < 0) {
        outcome.Error = "Port serwera musi być liczbą od 1 do 65535.";
        return outcome;
    }
    outcome.ServerPath = Trim(entry.ServerPath);
    // A disabled box can still be ticked, so the tick alone is not enough.
    outcome.UseSSL = entry.TlsTicked && entry.TlsOptionEnabled;
    return outcome;
}

const char* TLoginWindowRules::NetworkButtonCaption(bool sectionShown)
{
    return sectionShown ? "Sieć <<" : "Sieć >>";
}

bool TLoginWindowRules::NewPasswordAcceptable(std::string_view password1, std::string_view password2)
{
    const std::string first = Trim(password1);
    return !first.empty() && first == Trim(password2);
}

} // namespace Velmocommons
