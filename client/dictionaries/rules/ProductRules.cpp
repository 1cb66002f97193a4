/*
 * Holds the product editor's price arithmetic and its checks before a save. Typed text is read
 * into an exact value and a resolution, EnterPrice stores these with the base price marker, and
 * the dependent price is then derived from the complete state. PriceEditText writes values in a
 * form that ReadPriceText can read again. The functions keep nothing between calls; the price
 * state belongs to the caller.
 */
#include "client/dictionaries/rules/ProductRules.h"

#include "client/commons/numbers/TypedNumbers.h"
#include "shared/datamodel/products/PriceDerivation.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"

namespace Clientdictionaries {

namespace {

// Counts from the last separator, so "1.234,567" has three decimals, and stops at the first
// character that is not a digit.
unsigned TypedDecimals(std::string_view text)
{
    const std::size_t separator = text.find_last_of(".,");
    if (separator == std::string_view::npos) {
        return 0;
    }
    unsigned digits = 0;
    for (std::size_t i = separator + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        ++digits;
    }
    return digits;
}

// A text that yields no number does not count as negative.
bool IsNegative(std::string_view text)
{
    const auto value = Clientcommons::TTypedNumbers::StrToDoubleEx(text);
    return value.has_value() && *value < 0;
}

} // namespace

TPriceText ReadPriceText(std::string_view text)
{
    TPriceText price;
    price.value = Clientcommons::TTypedNumbers::StrToCurrEx(text).value_or(Velmocommons::Currency());
    // "1,999" asks for 4 decimals and "1,50" for 2; trailing zeros count too, so "1,500" asks for
    // 4.
    price.resolution = TypedDecimals(text) > 2 ? 4 : 2;
    return price;
}

std::string PriceEditText(Velmocommons::Currency value, unsigned resolution)
{
    Velmocommons::TFormatSettings settings = Velmocommons::UserFormatSettings();
    // Only this copy of the settings changes. A grouping separator left in the text could be taken
    // for a decimal one when it is read back.
    settings.thousandSeparator.clear();
    return Velmocommons::CurrencyToLocalText(value, resolution == 0 ? 2 : static_cast<int>(resolution),
                                             settings);
}

void EnterPrice(TProductPrices& prices, TPriceField field, std::string_view text)
{
    switch (field) {
    case TPriceField::Net: {
        const TPriceText typed = ReadPriceText(text);
        prices.resolution = typed.resolution;
        prices.calcBy = 1;
        prices.net = typed.value;
        break;
    }
    case TPriceField::Gross: {
        const TPriceText typed = ReadPriceText(text);
        prices.resolution = typed.resolution;
        prices.calcBy = 2;
        prices.gross = typed.value;
        break;
    }
    // A new rate keeps the base price and the resolution, so only the dependent price moves.
    case TPriceField::TaxRate:
        prices.rate = Velmocommons::VatRateFromText(text);
        break;
    }
    // Must follow the switch, as it needs the new base, rate and resolution together. Typing net
    // "100" at 23 percent sets calcBy to 1 and gives a gross price of 123.00.
    Gxdataspace::DeriveDependentPrice(prices.calcBy, prices.rate, prices.resolution, prices.net,
                                      prices.gross);
}

std::string NormalRateText(std::string_view text)
{
    return Velmocommons::VatFractionToText(Velmocommons::VatRateFraction(text), true, false);
}

TBasePrice BasePriceOf(unsigned calcBy)
{
    switch (calcBy) {
    case 1:
        return TBasePrice::Net;
    case 2:
        return TBasePrice::Gross;
    default:
        return TBasePrice::None;
    }
}

// The first fault found hides later ones, so the order decides which message the user sees. The
// fiscal name and the minimum stocks count only when their flag is set.
TProductFault FirstProductFault(const TProductInput& input)
{
    if (Velmocommons::AnsiTrimText(input.name).empty()) {
        return TProductFault::NoName;
    }
    if (Velmocommons::AnsiTrimText(input.unitType).empty()) {
        return TProductFault::NoUnitType;
    }
    if (input.fiscal && Velmocommons::AnsiTrimText(input.fiscalName).empty()) {
        return TProductFault::NoFiscalName;
    }
    if (input.stockManaged &&
        (IsNegative(input.minInventory) || IsNegative(input.minTotal) || IsNegative(input.minAvailable))) {
        return TProductFault::NegativeMinimumStocks;
    }
    return TProductFault::None;
}

const char* FaultMessageKey(TProductFault fault)
{
    switch (fault) {
    case TProductFault::NoName:
        return "ErrorNoProductName";
    case TProductFault::NoUnitType:
        return "ErrorNoUnitType";
    case TProductFault::NoFiscalName:
        return "ErrorNoFiscalName";
    case TProductFault::NegativeMinimumStocks:
        return "ErrorNegativeMinimumStocks";
    case TProductFault::None:
        break;
    }
    // Reached for None; the result is an empty string and not null, so it can be used as text
    // directly.
    return "";
}

} // namespace Clientdictionaries
