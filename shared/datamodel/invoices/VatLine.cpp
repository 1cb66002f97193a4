/*
 * Computes the money of one line by dispatching on the calculation mode. LineAmounts sends mode 3
 * to the per-line arithmetic, while modes 1 and 2 multiply the discounted unit price by the
 * quantity and fill a single amount, leaving the others zero. The price functions give the mode's
 * own price after the discount, or in mode 3 derive the opposite one through the fuller per-line
 * computation. Nothing is kept between calls.
 */
#include "shared/datamodel/invoices/VatLine.h"

#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <algorithm>

namespace Gxdataspace {

namespace {

using Velmocommons::Currency;

// The per-line computation of mode 3 with its unit price of the other kind.
struct TPerLine
{
    TLineAmounts amounts;
    Currency otherUnitPrice;
};

TPerLine PerLine(const TVatLine& line)
{
    TPerLine result;
    TLineAmounts& a = result.amounts;
    if (line.calcBy == CalcByNet)
        Velmocommons::CalcLineFromNetPrice(line.netPrice, line.rate, line.quantity, line.discount, a.net, a.vat,
                                           a.gross, result.otherUnitPrice, PriceDecimals(line));
    else
        Velmocommons::CalcLineFromGrossPrice(line.grossPrice, line.rate, line.quantity, line.discount, a.net,
                                             a.vat, a.gross, result.otherUnitPrice, PriceDecimals(line));
    return result;
}

// The same amounts alone: the unit price of the other kind costs an exact division.
TLineAmounts AmountsPerLine(const TVatLine& line)
{
    TLineAmounts a;
    if (line.calcBy == CalcByNet)
        Velmocommons::CalcLineAmountsFromNetPrice(line.netPrice, line.rate, line.quantity, line.discount, a.net,
                                                  a.vat, a.gross, PriceDecimals(line));
    else
        Velmocommons::CalcLineAmountsFromGrossPrice(line.grossPrice, line.rate, line.quantity, line.discount,
                                                    a.net, a.vat, a.gross, PriceDecimals(line));
    return a;
}

// Rounded once from the exact product, the quantity taken as the decimal it shows.
Currency ValueOf(Currency unitPrice, double quantity)
{
    using Velmocommons::ExactDecimalOf;
    // The value has 2 places even when the unit price carries 4: 0.3333 × 3 is 0.9999 and gives
    // 1.00.
    return (ExactDecimalOf(unitPrice) * ExactDecimalOf(quantity)).RoundedMoney(2);
}

} // namespace

unsigned PriceDecimals(const TVatLine& line)
{
    // A resolution of 0 gives 2, 3 stays 3 and 6 is cut to 4.
    return line.priceResolution == 0 ? 2 : std::min(line.priceResolution, 4u);
}

TLineAmounts LineAmounts(const TVatLine& line, TCalculationMode mode)
{
    switch (mode) {
    case TCalculationMode::PerLine:
        return AmountsPerLine(line);
    case TCalculationMode::FromNetPerRate:
        return {ValueOf(NetPriceAfterDiscount(line, mode), line.quantity), {}, {}};
    case TCalculationMode::FromGrossPerRate:
        return {{}, {}, ValueOf(GrossPriceAfterDiscount(line, mode), line.quantity)};
    }
    // Reached only by a mode outside the enum, which a cast from a plain number can produce; all
    // three amounts are then zero.
    return {};
}

Currency NetPriceAfterDiscount(const TVatLine& line, TCalculationMode mode)
{
    // Mode 1 reads the net price whatever calcBy says; mode 3 does so only when calcBy names it.
    if (mode == TCalculationMode::FromNetPerRate || (mode == TCalculationMode::PerLine && line.calcBy == CalcByNet))
        return Velmocommons::DiscountedAmount(line.netPrice, PriceDecimals(line), line.discount);
    if (mode == TCalculationMode::PerLine && line.calcBy == CalcByGross)
        return PerLine(line).otherUnitPrice;
    // Mode 2 works from gross alone, so its net price is zero and not a derived one.
    return {};
}

Currency GrossPriceAfterDiscount(const TVatLine& line, TCalculationMode mode)
{
    if (mode == TCalculationMode::FromGrossPerRate ||
        (mode == TCalculationMode::PerLine && line.calcBy == CalcByGross))
        return Velmocommons::DiscountedAmount(line.grossPrice, PriceDecimals(line), line.discount);
    if (mode == TCalculationMode::PerLine && line.calcBy == CalcByNet)
        return PerLine(line).otherUnitPrice;
    return {};
}

TVatLine CorrectionBeforeSide(const TVatLine& line, TCalculationMode mode)
{
    TVatLine before = line;
    // Both prices are computed from the untouched line, so neither sees the other's result. In
    // modes 1 and 2 the price the mode does not use becomes zero.
    before.netPrice = NetPriceAfterDiscount(line, mode);
    before.grossPrice = GrossPriceAfterDiscount(line, mode);
    // A price of 100.00 with discount 0.1 is now 90.00; with the discount left in place the next
    // computation would give 81.00.
    before.discount = 0.0;
    return before;
}

} // namespace Gxdataspace
