#pragma once

#include <cstdint>

// The codes of the pricing columns that the factories write: discount types, price-list
// relations, a product's calculation basis and a document's calculation mode.
namespace Clientcommons::Pricing {

inline constexpr std::uint32_t DiscountPerItem = 1;
inline constexpr std::uint32_t DiscountWhole = 2;
// The products take the prices of the document's price list.
inline constexpr std::uint32_t RelationPriceList = 1;
// The products keep the dictionary's prices.
inline constexpr std::uint32_t RelationDictionaryPrices = 2;
inline constexpr std::uint32_t CalcByNet = 1;
inline constexpr std::uint32_t CalcByGross = 2;
inline constexpr std::uint32_t ModeNet = 1;
inline constexpr std::uint32_t ModeGross = 2;
inline constexpr std::uint32_t ModeNone = 3;

} // namespace Clientcommons::Pricing
