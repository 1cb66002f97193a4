#pragma once

#include "client/dictionaries/parties/FixedChoiceFrame.h"

// The fixed choices of the party frames. Tax-number kinds: 1 Polish NIP, 2 EU VAT number, 3 internal
// (third parties only), 4 other; a kind the frame lacks shows as NIP. Third parties' roles 1 to 12 in
// KSeF's order, none chosen at first. When a party's country is printed: 1 always, 2 never, 3 when
// not the default one.
namespace Clientdictionaries {

inline constexpr TFixedChoice NipType2Choices[] = {
    {1, "CUSTOMERNIPTYPE_NIP"}, {2, "CUSTOMERNIPTYPE_VATUE"}, {4, "CUSTOMERNIPTYPE_OTHER"}};
inline constexpr TFixedChoice NipType3Choices[] = {{1, "CUSTOMERNIPTYPE_NIP"},
                                                   {2, "CUSTOMERNIPTYPE_VATUE"},
                                                   {3, "CUSTOMERNIPTYPE_INTERNAL"},
                                                   {4, "CUSTOMERNIPTYPE_OTHER"}};
inline constexpr TFixedChoice ThirdPartyRoleChoices[] = {
    {1, "THIRDPARTYROLE_FACTOR"},       {2, "THIRDPARTYROLE_RECEIVER"},
    {3, "THIRDPARTYROLE_ORIGINAL_ENTITY"}, {4, "THIRDPARTYROLE_ADDITIONAL_PURCHASER"},
    {5, "THIRDPARTYROLE_ISSUER"},       {6, "THIRDPARTYROLE_PAYER"},
    {7, "THIRDPARTYROLE_LGU_ISSUER"},   {8, "THIRDPARTYROLE_LGU_RECEIVER"},
    {9, "THIRDPARTYROLE_VGM_ISSUER"},   {10, "THIRDPARTYROLE_VGM_RECEIVER"},
    {11, "THIRDPARTYROLE_EMPLOYEE"},    {12, "THIRDPARTYROLE_OTHER"}};
inline constexpr TFixedChoice CountryPrintModeChoices[] = {{1, "COUNTRYPRINTMODE_ALWAYS"},
                                                           {2, "COUNTRYPRINTMODE_NEVER"},
                                                           {3, "COUNTRYPRINTMODE_NON_DEFAULT"}};

inline constexpr TFixedChoices NipType2Table{"NipType2Frame", "DBALIASES", NipType2Choices, true};
inline constexpr TFixedChoices NipType3Table{"NipType3Frame", "DBALIASES", NipType3Choices, true};
inline constexpr TFixedChoices ThirdPartyRoleTable{"RoleFrame", "DBALIASES", ThirdPartyRoleChoices, false, 24};
inline constexpr TFixedChoices CountryPrintModeTable{"CountryPrintModeFrame", "COUNTRYPRINTMODEFRAME",
                                                     CountryPrintModeChoices};

using TNipType2Frame = TFixedChoiceFrameOf<NipType2Table>;
using TNipType3Frame = TFixedChoiceFrameOf<NipType3Table>;
using TThirdPartyRoleFrame = TFixedChoiceFrameOf<ThirdPartyRoleTable>;
using TCountryPrintModeFrame = TFixedChoiceFrameOf<CountryPrintModeTable>;

} // namespace Clientdictionaries
