/*
 * Gives names to the numbers that the data model stores in its fields, so that the generator's
 * steps compare a field with a name. The document kinds are converted from the protocol's
 * enumeration and follow any change there. The remaining codes are literals and have to be kept
 * equal to the stored ones by hand.
 */
#pragma once

// The data model's codes that the generator's steps test: document kinds, territoriality, third
// party roles, calculation modes and payment modes.

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>

namespace KsefGenerator::Codes {

inline constexpr std::uint32_t KindVatMp = Protocol::Code(Protocol::TDocumentKind::VatMp);
inline constexpr std::uint32_t KindRr = Protocol::Code(Protocol::TDocumentKind::VatRr);
inline constexpr std::uint32_t KindCorrection = Protocol::Code(Protocol::TDocumentKind::CorrectingInvoice);
inline constexpr std::uint32_t KindMargin = Protocol::Code(Protocol::TDocumentKind::Margin);
inline constexpr std::uint32_t PlnCurrency = 1;
// These three run from 0 to 2, the range that SellerPrefixApplies in the generator accepts as bit
// numbers of its settings mask.
inline constexpr std::uint32_t Domestic = 0;
inline constexpr std::uint32_t Eu = 1;
inline constexpr std::uint32_t Export = 2;
inline constexpr std::uint32_t RoleAdditionalBuyer = 4;
inline constexpr std::uint32_t RoleOther = 12;
inline constexpr std::uint32_t CalcByGross = 2;
inline constexpr std::uint32_t GrossCalculation = 2;
inline constexpr std::uint32_t MixedCalculation = 3;
inline constexpr std::uint32_t NoOrderItems = 3;
inline constexpr std::uint32_t UnspecifiedPaymentMode = 7;

} // namespace KsefGenerator::Codes
