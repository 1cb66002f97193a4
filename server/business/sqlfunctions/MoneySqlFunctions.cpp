/*
 * Computes VAT, interest and the totals of a document line for SQL, with amounts held as Currency.
 * NetValue, GrossValue and TaxAmount take the same argument list and each pick one field of
 * LineValues, so for equal arguments they rest on the same arithmetic. LineValues chooses by mode
 * between a full line calculation and a plain price times quantity. An amount or date out of range
 * ends as NULL through RunSqlBody.
 */
#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/numbers/Interest.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "server/business/sqlfunctions/SqlFunctionBodies.h"
#include "server/framework/db/DbValueConversions.h"

#include <algorithm>

namespace Gxserver {

namespace {

using Velmocommons::Currency;

constexpr unsigned LineDecimals = 2;

enum class TLineMode : std::int64_t { Net = 1, Gross = 2, WholeLine = 3 };
constexpr std::int64_t BasisNetPrice = 1;

struct TLineValues
{
    Currency net;
    Currency vat;
    Currency gross;
};

Currency DiscountedTimesQuantity(Currency price, unsigned precision, double discount, double quantity)
{
    // The discount is applied to the unit price before the quantity, and the product is rounded
    // only at the end: a discounted price of 3.3333 times 3 is 9.9999, which gives 10.00.
    const Currency discounted = Velmocommons::DiscountedAmount(price, precision, discount);
    return (Velmocommons::ExactDecimalOf(discounted) * Velmocommons::ExactDecimalOf(quantity))
        .RoundedMoney(LineDecimals);
}

// Arguments: mode, basis, net price, gross price, rate %, quantity, discount, price decimals.
TLineValues LineValues(const TSqlCall& call)
{
    const std::int64_t mode = call.Int64(0);
    const double rate = call.Real(4);
    const double quantity = call.Real(5);
    const double discount = call.Real(6);
    // Clamped while still 64 bits wide, because a cast alone would turn -1 into a huge unsigned
    // number. So -1 becomes 0 and 9 becomes 4, the number of decimals that money holds.
    const auto precision = static_cast<unsigned>(std::clamp<std::int64_t>(call.Int64(7), 0, 4));
    TLineValues line;
    // Only this mode fills all three fields and uses the rate. The Net and Gross modes set their
    // own field and leave the other two as constructed, so the mode must suit the function that
    // reads the result.
    if (mode == static_cast<std::int64_t>(TLineMode::WholeLine)) {
        // The line calculations also return the price of the other basis; nothing here uses it.
        Currency otherPrice;
        // A basis other than 1, also NULL read as 0, counts from the gross price in argument 3.
        if (call.Int64(1) == BasisNetPrice)
            Velmocommons::CalcLineFromNetPrice(call.Money(2), rate, quantity, discount, line.net, line.vat,
                                               line.gross, otherPrice, precision);
        else
            Velmocommons::CalcLineFromGrossPrice(call.Money(3), rate, quantity, discount, line.net,
                                                 line.vat, line.gross, otherPrice, precision);
    } else if (mode == static_cast<std::int64_t>(TLineMode::Net)) {
        line.net = DiscountedTimesQuantity(call.Money(2), precision, discount, quantity);
    } else if (mode == static_cast<std::int64_t>(TLineMode::Gross)) {
        line.gross = DiscountedTimesQuantity(call.Money(3), precision, discount, quantity);
    }
    return line;
}

// The yearly rate in percent as the fraction that the interest arithmetic takes, without a binary
// division (7.1 % is exactly 0.071).
double PercentToFraction(double percent)
{
    return Velmocommons::ToDouble(Velmocommons::ShiftedDecimal(Velmocommons::ExactDecimalOf(percent), -2));
}

} // namespace

void NetTaxAmount(const TSqlCall& call)
{
    call.ResultMoney(Velmocommons::VatFromNet(call.Money(0), call.Real(1)));
}

void GrossTaxAmount(const TSqlCall& call)
{
    call.ResultMoney(Velmocommons::VatFromGross(call.Money(0), call.Real(1)));
}

void CalculateInterest(const TSqlCall& call)
{
    // Arguments: amount, yearly rate in percent, and the two times of the period in Unix seconds.
    call.ResultMoney(Velmocommons::InterestForPeriod(call.Money(0), PercentToFraction(call.Real(1)),
                                                     Velmoserver::UnixSecondsToDateTime(call.Int64(2)),
                                                     Velmoserver::UnixSecondsToDateTime(call.Int64(3))));
}

void NetValue(const TSqlCall& call)
{
    call.ResultMoney(LineValues(call).net);
}

void GrossValue(const TSqlCall& call)
{
    call.ResultMoney(LineValues(call).gross);
}

void TaxAmount(const TSqlCall& call)
{
    call.ResultMoney(LineValues(call).vat);
}

} // namespace Gxserver
