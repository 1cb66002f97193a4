#pragma once

#include "client/dictionaries/rules/ProductRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Gxdataspace {
class TPriceListItem;
} // namespace Gxdataspace

// What the price list window decides without Qt: a typed special price of an entry (the typed
// price becomes the base one, the other follows at the product's VAT rate; more than two typed
// decimals keep four), the percentage by which the checked entries follow the dictionary prices,
// and what is refused before a save. A typed text that is no number is refused, never read as 0.
// Not thread-safe (data objects).
namespace Clientdictionaries {

enum class TPriceListFault
{
    None,
    NoName,
};

// The name is trimmed first.
TPriceListFault CheckPriceListName(std::string_view name);

// Blank (0) or a number, "." or "," as the decimal separator, blanks and no-break spaces dropped.
bool IsPriceCellText(std::string_view text);

// The entry takes the typed net or gross price; false, with the entry unchanged, for a text that
// is no number.
bool EnterItemPrice(Gxdataspace::TPriceListItem& item, TPriceField field, std::string_view text);

// The fraction by which the checked entries' dictionary prices change: the typed percentage's
// absolute value (blank: 0) over 100, negative for "minus"; none when the text is no number.
std::optional<double> PriceModifierFraction(std::string_view percent, bool minus);
// The percentage as the edit shows it again: its absolute value, without a sign.
std::string PriceModifierText(std::string_view percent);

// The price lists pick query's parameters for a type filter: none for 0 (every type), else the
// type, "0" for one that is neither 1 (general) nor 2 (for selected purchasers).
std::vector<std::string> PriceListsPickParameters(std::uint32_t typeFilter);

} // namespace Clientdictionaries
