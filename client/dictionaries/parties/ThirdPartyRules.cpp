/*
 * Plain functions over passed values, with no state between calls. FailedThirdPartyChecks gathers
 * the failures in the order of the enum, using the role predicates' rules and ShareFromText. For
 * each result IsThirdPartyPrompt tells an error from a question and ThirdPartyCheckMessageKey
 * gives its text key.
 */
#include "client/dictionaries/parties/ThirdPartyRules.h"

#include "client/commons/numbers/TypedNumbers.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

#include <cmath>
#include <cstdio>

namespace Clientdictionaries {

namespace {

constexpr int ShareDecimals = 8;
constexpr double Percent = 100.0;

// Text of nothing but blanks counts as missing.
bool Blank(std::string_view text)
{
    return Velmocommons::AnsiTrimText(text).empty();
}

} // namespace

bool RoleHasDescription(std::uint32_t role)
{
    return role == OtherRole;
}

bool RoleHasShare(std::uint32_t role)
{
    return role == AdditionalPurchaserRole;
}

std::string ShareToText(double share, std::string_view decimalSeparator)
{
    char buffer[64];
    // The fraction is scaled first: 0.125 prints as 12.500000. Six decimals of the percentage keep
    // eight of the fraction.
    std::snprintf(buffer, sizeof buffer, "%.6f", share * Percent);
    std::string text = buffer;
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text;
}

double ShareFromText(std::string_view text)
{
    const std::optional<double> percent = Clientcommons::TTypedNumbers::StrToDoubleEx(text);
    if (!percent) {
        return 0.0;
    }
    // Rounding applies to the percentage, before the division: "12,5" is read as 12.5 and returns
    // 0.125.
    return Clientcommons::TTypedNumbers::Approx(*percent, ShareDecimals) / Percent;
}

std::vector<TThirdPartyCheck> FailedThirdPartyChecks(const TThirdPartyInput& input)
{
    std::vector<TThirdPartyCheck> failed;
    if (input.role == 0) {
        failed.push_back(TThirdPartyCheck::NoRole);
    }
    if (RoleHasDescription(input.role) && Blank(input.roleDescription)) {
        failed.push_back(TThirdPartyCheck::NoOtherRole);
    }
    if (Blank(input.name)) {
        failed.push_back(TThirdPartyCheck::NoName);
    }
    const std::string nip = Velmocommons::AnsiTrimText(input.nip);
    // An empty number passes, and only kind 1 is tested; the other kinds are accepted as typed.
    if (!nip.empty() && input.nipType == 1 && !Velmocommons::IsValidVatEuNumber(nip)) {
        failed.push_back(TThirdPartyCheck::SuspectedNip);
    }
    // A country is required only beside an address; a country alone passes.
    if (!Blank(input.address) && input.country == 0) {
        failed.push_back(TThirdPartyCheck::NoCountry);
    }
    if (!Blank(input.correspondenceAddress) && input.correspondenceCountry == 0) {
        failed.push_back(TThirdPartyCheck::NoCorrespondenceCountry);
    }
    if (input.shareUsed) {
        const double share = ShareFromText(input.shareText);
        // The limits are fractions and both are allowed: 100 % gives 1.0 and passes, 100,5 % gives
        // 1.005 and fails. An empty text reads as 0 and passes too.
        if (share < 0.0 || share > 1.0) {
            failed.push_back(TThirdPartyCheck::ShareOutOfRange);
        }
    }
    return failed;
}

bool IsThirdPartyPrompt(TThirdPartyCheck check)
{
    // Errors are listed by name, so a check added to the enum counts as a prompt unless it is
    // named here.
    return check != TThirdPartyCheck::NoRole && check != TThirdPartyCheck::NoOtherRole &&
           check != TThirdPartyCheck::NoName;
}

const char* ThirdPartyCheckMessageKey(TThirdPartyCheck check)
{
    switch (check) {
    case TThirdPartyCheck::NoRole:
        return "ErrorNoRole";
    case TThirdPartyCheck::NoOtherRole:
        return "NoOtherRole";
    case TThirdPartyCheck::NoName:
        return "ErrorNoName";
    case TThirdPartyCheck::SuspectedNip:
        return "SuspectedNIPPrompt";
    case TThirdPartyCheck::NoCountry:
        return "NoCountryPrompt";
    case TThirdPartyCheck::NoCorrespondenceCountry:
        return "NoCorrespondenceCountryPrompt";
    case TThirdPartyCheck::ShareOutOfRange:
        return "ShareOutOfRangePrompt";
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new check lacks its key.
    return "";
}

} // namespace Clientdictionaries
