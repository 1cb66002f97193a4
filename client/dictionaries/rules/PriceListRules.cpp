/*
 * Checks and applies what is typed in the price list window. Texts first lose their blanks and are
 * then tested for the form of a plain number, so that bad input is refused before a parser could
 * turn it into 0. An accepted price passes through a temporary TProductPrices, where EnterPrice
 * derives the other price, and the results are written back to the entry.
 */
#include "client/dictionaries/rules/PriceListRules.h"

#include "client/commons/numbers/TypedNumbers.h"
#include "shared/datamodel/products/PriceListItem.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <cctype>
#include <cmath>

namespace Clientdictionaries {

namespace {

// The text without blanks, no-break spaces (U+00A0) and narrow no-break spaces (U+202F).
std::string WithoutBlanks(std::string_view text)
{
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' || text[i] == '\t')
            continue;
        // Near the end substr yields a shorter piece, which cannot match, so no bound check is
        // needed. The extra step skips the second byte and the loop skips the first.
        if (text.substr(i, 2) == "\xC2\xA0") {
            ++i;
            continue;
        }
        if (text.substr(i, 3) == "\xE2\x80\xAF") {
            i += 2;
            continue;
        }
        kept += text[i];
    }
    return kept;
}

// An optional minus, digits and at most one decimal separator with digits around it.
bool IsDecimalText(std::string_view text)
{
    // A lone "-" or "," fails for want of a digit, "5," and ",5" pass, and "1.234,50" fails at its
    // second separator.
    std::size_t i = !text.empty() && text.front() == '-' ? 1 : 0;
    bool digits = false;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // The cast is needed because isdigit is undefined for negative char values, such as UTF-8
        // bytes where char is signed.
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            digits = true;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    return digits;
}

} // namespace

TPriceListFault CheckPriceListName(std::string_view name)
{
    return Velmocommons::AnsiTrimText(name).empty() ? TPriceListFault::NoName : TPriceListFault::None;
}

bool IsPriceCellText(std::string_view text)
{
    const std::string kept = WithoutBlanks(text);
    return kept.empty() || IsDecimalText(kept);
}

bool EnterItemPrice(Gxdataspace::TPriceListItem& item, TPriceField field, std::string_view text)
{
    if (!IsPriceCellText(text))
        return false;
    const Gxdataspace::TProduct* product = item.GetProduct();
    // An entry without a product is calculated at rate 0.
    TProductPrices prices{.net = item.Prop<"net_price">().GetValue(),
                          .gross = item.Prop<"gross_price">().GetValue(),
                          .rate = product != nullptr ? product->Prop<"tax_rate">().GetValue() : 0.0,
                          .calcBy = item.Prop<"calc_by">().GetValue(),
                          .resolution = item.Prop<"price_resolution">().GetValue()};
    EnterPrice(prices, field, WithoutBlanks(text));
    item.Prop<"net_price">().SetValue(prices.net);
    item.Prop<"gross_price">().SetValue(prices.gross);
    item.Prop<"calc_by">().SetValue(prices.calcBy);
    // EnterPrice leaves 2 or 4 here, so the narrowing loses nothing.
    item.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(prices.resolution));
    return true;
}

std::optional<double> PriceModifierFraction(std::string_view percent, bool minus)
{
    const std::string kept = WithoutBlanks(percent);
    if (!kept.empty() && !IsDecimalText(kept))
        return std::nullopt;
    // The sign comes from the flag alone: "-12,5" gives 0.125, or -0.125 with minus set.
    const double value = std::fabs(Clientcommons::TTypedNumbers::StrToDoubleEx(kept).value_or(0.0)) / 100.0;
    return minus ? -value : value;
}

std::string PriceModifierText(std::string_view percent)
{
    const std::string kept = WithoutBlanks(percent);
    // Unlike PriceModifierFraction, this never refuses: a text without a value shows as 0.
    const double value = std::fabs(Clientcommons::TTypedNumbers::StrToDoubleEx(kept).value_or(0.0));
    return Velmocommons::FloatToLocalText(value, -1, Velmocommons::UserFormatSettings());
}

std::vector<std::string> PriceListsPickParameters(std::uint32_t typeFilter)
{
    if (typeFilter == 0)
        return {};
    // A filter of 5, for example, gives "0".
    return {typeFilter == 1 || typeFilter == 2 ? std::to_string(typeFilter) : "0"};
}

} // namespace Clientdictionaries
