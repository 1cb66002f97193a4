/*
 * Converts the amounts, prices and totals of VAT lines into a document's recalculation currency.
 * CurrencyRecalculationOf reads the settings from the document, and the other functions work on
 * those plain values. Single amounts go through ConvertedAmount and whole triples through
 * ConvertedTriple. Totals either add up converted lines (PerLine) or convert what was already
 * summed per rate, so the order of rounding and adding depends on the mode.
 */
#include "shared/datamodel/invoices/CurrencyRecalculation.h"

#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/helpers/AmountConversion.h"
#include "shared/datamodel/invoices/VatRateSummary.h"
#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

namespace Gxdataspace {

namespace {

using Velmocommons::Currency;

// A rate or denominator that cannot convert leaves the amounts as they are.
bool Converts(const TCurrencyRecalculation& recalculation)
{
    // A rate that is not a number fails the comparison as well and converts nothing.
    return recalculation.active && recalculation.exchangeRate > 0 && recalculation.denominator > 0;
}

Currency UnitPrice(Currency value, const TVatLine& line)
{
    // Keeps a line without quantity from dividing by zero.
    if (line.quantity == 0)
        return {};
    using Velmocommons::ExactDecimalOf;
    // Divides exactly and rounds once, at the line's price decimals: 100.00 over 3 at 2 decimals
    // is 33.33.
    return (ExactDecimalOf(value) / ExactDecimalOf(line.quantity)).RoundedMoney(PriceDecimals(line));
}

} // namespace

TCurrencyRecalculation CurrencyRecalculationOf(const TBasicDocument& document)
{
    TCurrencyRecalculation recalculation;
    recalculation.active = document.IsRecalculatedBetweenCurrencies();
    recalculation.fromHomeCurrency = document.Header<"base_currency">().GetValue() == TBasicDocument::HomeCurrency;
    recalculation.exchangeRate = document.Header<"exchange_rate">().GetValue();
    recalculation.denominator = document.Header<"denominator">().GetValue();
    recalculation.mode = document.Header<"currency_recalc_mode">().GetValue();
    return recalculation;
}

Currency ConvertedAmount(Currency amount, unsigned decimals, const TCurrencyRecalculation& recalculation)
{
    if (!Converts(recalculation))
        return amount;
    // 100 in the home currency at rate 4 and denominator 1 becomes 25; 100 in a foreign base
    // currency becomes 400.
    return recalculation.fromHomeCurrency
               ? Velmocommons::ProportionalAmount(amount, decimals, recalculation.exchangeRate,
                                                  recalculation.denominator)
               : Velmocommons::ScaledAmount(amount, decimals, recalculation.exchangeRate, recalculation.denominator);
}

TLineAmounts ConvertedTriple(TLineAmounts amounts, double vatRate, const TCurrencyRecalculation& recalculation)
{
    if (!Converts(recalculation))
        return amounts;
    // Both functions take the same arguments, so only the direction is chosen here.
    const auto convert = recalculation.fromHomeCurrency ? ConvertAmountsByInverseRate : ConvertAmountsByRate;
    // Overwrites the three amounts in place; they are this function's own copy, so the caller's
    // triple stays as it was.
    convert(amounts.net, amounts.vat, amounts.gross, vatRate, recalculation.exchangeRate, recalculation.denominator,
            recalculation.mode);
    return amounts;
}

TLineAmounts ConvertedLineAmounts(const TVatLine& line, TCalculationMode mode,
                                  const TCurrencyRecalculation& recalculation)
{
    const TLineAmounts amounts = LineAmounts(line, mode);
    if (!recalculation.active)
        return amounts;
    switch (mode) {
    case TCalculationMode::PerLine:
        return ConvertedTriple(amounts, line.rate, recalculation);
    case TCalculationMode::FromNetPerRate:
        // The VAT of this mode is worked out per rate, so a line gives only its net, and the zeros
        // must not be read as real VAT or gross.
        return {ConvertedAmount(amounts.net, 2, recalculation), {}, {}};
    case TCalculationMode::FromGrossPerRate:
        return {{}, {}, ConvertedAmount(amounts.gross, 2, recalculation)};
    }
    // Reached only for a mode value outside the three cases.
    return {};
}

Currency ConvertedNetPrice(const TVatLine& line, TCalculationMode mode, const TCurrencyRecalculation& recalculation)
{
    if (mode != TCalculationMode::PerLine && mode != TCalculationMode::FromNetPerRate)
        return {};
    // Prices keep the line's own price decimals, where line amounts are rounded to 2.
    return ConvertedAmount(line.netPrice, PriceDecimals(line), recalculation);
}

Currency ConvertedGrossPrice(const TVatLine& line, TCalculationMode mode,
                             const TCurrencyRecalculation& recalculation)
{
    if (mode != TCalculationMode::FromGrossPerRate)
        return {};
    return ConvertedAmount(line.grossPrice, PriceDecimals(line), recalculation);
}

Currency ConvertedNetUnitPrice(const TVatLine& line, TCalculationMode mode,
                               const TCurrencyRecalculation& recalculation)
{
    if (mode != TCalculationMode::PerLine && mode != TCalculationMode::FromNetPerRate)
        return {};
    // Without recalculation the discounted price is used directly, not divided back out of the
    // line value.
    if (!recalculation.active)
        return NetPriceAfterDiscount(line, mode);
    // Starts from the converted line value, already rounded: 100.00 at an inverse rate of 3 is
    // 33.33, and a quantity of 3 makes the unit price 11.11. With an active recalculation whose
    // rate cannot convert, the unconverted line value is divided the same way.
    return UnitPrice(ConvertedLineAmounts(line, mode, recalculation).net, line);
}

Currency ConvertedGrossUnitPrice(const TVatLine& line, TCalculationMode mode,
                                 const TCurrencyRecalculation& recalculation)
{
    if (mode != TCalculationMode::FromGrossPerRate)
        return {};
    if (!recalculation.active)
        return GrossPriceAfterDiscount(line, mode);
    return UnitPrice(ConvertedLineAmounts(line, mode, recalculation).gross, line);
}

TLineAmounts ConvertedRateTotals(const TLineAmounts& totals, double rate, TCalculationMode mode,
                                 const TCurrencyRecalculation& recalculation)
{
    if (!recalculation.active)
        return totals;
    // The triple is converted first for the VAT and the remaining amount; the amount the mode
    // starts from is then replaced by its own direct conversion, whatever the recalculation mode
    // made of it.
    TLineAmounts converted = ConvertedTriple(totals, rate, recalculation);
    if (mode == TCalculationMode::FromNetPerRate)
        converted.net = ConvertedAmount(totals.net, 2, recalculation);
    else if (mode == TCalculationMode::FromGrossPerRate)
        converted.gross = ConvertedAmount(totals.gross, 2, recalculation);
    return converted;
}

TLineAmounts ConvertedTotalsForRate(const std::vector<TVatLine>& lines, double rate, TCalculationMode mode,
                                    const TCurrencyRecalculation& recalculation, TRatePooling pooling)
{
    if (mode != TCalculationMode::PerLine) {
        TLineAmounts converted;
        // Each group is rounded by itself before adding, so the pooling can change the last
        // digits. Without recalculation ConvertedRateTotals hands the group back unchanged, so no
        // check is needed here.
        for (const TLineAmounts& group : RateGroups(lines, rate, mode, pooling))
            AddAmounts(converted, ConvertedRateTotals(group, rate, mode, recalculation));
        return converted;
    }
    // From here on the mode is PerLine, where the pooling has no effect.
    if (!recalculation.active)
        return TotalsForRate(lines, rate, mode);
    TLineAmounts converted;
    for (const TVatLine& line : lines)
        if (line.rate == rate)
            AddAmounts(converted, ConvertedLineAmounts(line, mode, recalculation));
    return converted;
}

TLineAmounts ConvertedDocumentTotals(const std::vector<TVatLine>& lines, TCalculationMode mode,
                                     const TCurrencyRecalculation& recalculation, TRatePooling pooling)
{
    TLineAmounts total;
    if (mode == TCalculationMode::PerLine) {
        // Goes over the lines directly, as each is converted with its own rate and needs no
        // grouping.
        for (const TVatLine& line : lines)
            AddAmounts(total, ConvertedLineAmounts(line, mode, recalculation));
        return total;
    }
    // Each rate has to come up once, or its lines would be counted twice.
    for (double rate : CollectVatRates(lines))
        AddAmounts(total, ConvertedTotalsForRate(lines, rate, mode, recalculation, pooling));
    return total;
}

} // namespace Gxdataspace
