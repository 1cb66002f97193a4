#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the third party editor decides, without Qt: which fields a role uses (a description only for
// "other", a share only for the additional purchaser), the share's text in percent and back, and the
// checks of its OK in their order. The share is written with six decimals and no grouping in the
// user's decimal separator, and read back with either separator (the last one is decimal, others
// group), so a stored share reads back unchanged. Messages are keys of section THIRDPARTYFRAME.
namespace Clientdictionaries {

inline constexpr std::uint32_t AdditionalPurchaserRole = 4;
inline constexpr std::uint32_t OtherRole = 12;

struct TThirdPartyInput
{
    std::uint32_t role = 0;
    std::string roleDescription;
    std::string name;
    std::string nip;
    std::uint32_t nipType = 0;
    std::string address;
    std::uint32_t country = 0;
    std::string correspondenceAddress;
    std::uint32_t correspondenceCountry = 0;
    // Whether the share field takes part (enabled and shown), and its text.
    bool shareUsed = false;
    std::string shareText;
};

// In the order the editor checks them; an error stops, a prompt stops only on No.
enum class TThirdPartyCheck {
    NoRole,
    NoOtherRole,
    NoName,
    SuspectedNip,
    NoCountry,
    NoCorrespondenceCountry,
    ShareOutOfRange,
};

bool RoleHasDescription(std::uint32_t role);
bool RoleHasShare(std::uint32_t role);

// The fraction (1.0 is 100 %) as the edited percentage text.
std::string ShareToText(double share, std::string_view decimalSeparator);
// The typed percentage as a fraction, read to eight decimals; an empty or unreadable text is 0.
double ShareFromText(std::string_view text);

// Every check that fails, in the editor's order.
std::vector<TThirdPartyCheck> FailedThirdPartyChecks(const TThirdPartyInput& input);
bool IsThirdPartyPrompt(TThirdPartyCheck check);
const char* ThirdPartyCheckMessageKey(TThirdPartyCheck check);

} // namespace Clientdictionaries
