/*
 * Turns stored codes, numbers and identifiers into the texts that SQL queries show, and compares
 * identifiers after cleaning them. The bodies read their arguments through TSqlCall, and the
 * formatting itself is done by shared helpers. Numbers that a helper could not handle are refused
 * beforehand with EConvertError, which RunSqlBody turns into NULL. A bit set wider than 32 bits is
 * treated differently: it counts as having no codes and raises nothing.
 */
#include "server/business/captions/DocumentCaptions.h"
#include "server/business/sqlfunctions/SqlFunctionBodies.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/helpers/CodeTexts.h"
#include "shared/datamodel/helpers/TaxBitSets.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Gxserver {

namespace {

// Hours whose minutes still fit a 64-bit count.
constexpr double MaxDurationHours = 1.5e17;
// Below this a negative rate code has no whole number of 64 bits.
constexpr double MinRateCode = -9.2e18;

// Shared by the functions that name the bits of a set; the template argument supplies the names.
// NULL reads as 0, so it reaches Codes as a set without bits, while a value beyond 32 bits skips
// it and gives the empty text.
template <std::string (*Codes)(std::uint32_t)> void BitCodesSql(const TSqlCall& call)
{
    const auto bits = call.Bits(0);
    call.ResultText(bits ? Codes(*bits) : std::string());
}

void RequireFinite(double value)
{
    // SQLite can hold an infinity, for example from the literal 9e999, so this can happen with
    // stored data.
    if (!std::isfinite(value))
        throw Velmocommons::EConvertError("The number is not finite.");
}

} // namespace

void TaxRateToCsvValue(const TSqlCall& call)
{
    const double rate = call.Real(0);
    RequireFinite(rate);
    // The limit lies just inside the 64-bit minimum of about -9.22e18, so -1e19 gives NULL.
    if (rate < MinRateCode)
        throw Velmocommons::EConvertError("The tax rate code is out of range.");
    call.ResultText(Gxdataspace::HundredthsToText(rate));
}

void PriceToCsvValue(const TSqlCall& call)
{
    call.ResultText(Gxdataspace::CurrencyValueToText(call.Money(0), call.Decimals(1)));
}

void CompareNips(const TSqlCall& call)
{
    // Both empty is equal, one empty is not: exactly the equality of the cleaned texts.
    call.ResultInt64(Velmocommons::StripNonAlphanumericCopy(call.Text(0)) ==
                     Velmocommons::StripNonAlphanumericCopy(call.Text(1)));
}

void ComparePesels(const TSqlCall& call)
{
    call.ResultInt64(Velmocommons::SameDigits(call.Text(0), call.Text(1)));
}

void CustomerString(const TSqlCall& call)
{
    std::string text(call.Text(0));
    text += ", ";
    text += call.Text(1);
    // The parts are joined before line breaks are replaced, so breaks in either one become commas:
    // "Name" and an address of two lines, "Street 1" and "Town", give "Name, Street 1, Town".
    call.ResultText(Velmocommons::AnsiTrimText(Velmocommons::ReplaceLineBreaks(text, ", ")));
}

void ProceduresAlias(const TSqlCall& call)
{
    BitCodesSql<Gxdataspace::ProceduresToText>(call);
}

void ProceduresAliasEx(const TSqlCall& call)
{
    const auto procedures = call.Bits(0);
    const std::string procedureCodes = procedures ? Gxdataspace::ProceduresToText(*procedures) : std::string();
    // Without a readable bit set this is false, so the flag in argument 2 can still add "MPP".
    const bool procedureMpp = procedures && (*procedures & Gxdataspace::ProcedureMPP) != 0;
    // The order of the tests below is the order in the text: arguments 1 and 4 set, with no
    // procedures, give "OO | ZW".
    std::vector<std::string> items;
    if (call.Int64(1) != 0)
        items.emplace_back("OO");
    // The MPP procedure bit already names "MPP" among the procedures.
    if (call.Int64(2) != 0 && !procedureMpp)
        items.emplace_back("MPP");
    if (call.Int64(3) != 0)
        items.emplace_back("UPR");
    if (call.Int64(4) != 0)
        items.emplace_back("ZW");
    if (call.Int64(5) == Protocol::Code(Protocol::TDocumentKind::Margin))
        items.emplace_back("MARŻA");
    // The procedure codes go last, as one item. An empty text is left out, since it would add a
    // separator with nothing behind it.
    if (!procedureCodes.empty())
        items.push_back(procedureCodes);
    call.ResultText(Velmocommons::JoinTextsWith(items, " | "));
}

void ProductGroupsAlias(const TSqlCall& call)
{
    BitCodesSql<Gxdataspace::ProductGroupsToText>(call);
}

void JpkInvoiceTypeSql(const TSqlCall& call)
{
    call.ResultInt64(JpkInvoiceType(call.Int64(0), call.Int64(1), call.Int64(2)));
}

void Approx(const TSqlCall& call)
{
    const double value = call.Real(0);
    RequireFinite(value);
    // Decimals can give -1, which as unsigned would be 4294967295; it is raised to 0, so a
    // negative count rounds to a whole number.
    const auto decimals = static_cast<unsigned>(std::max(call.Decimals(1), 0));
    call.ResultText(Velmocommons::FloatToFormatText(Velmocommons::RoundTo(value, decimals), -1));
}

void QtyValueToString(const TSqlCall& call)
{
    const double quantity = call.Real(0);
    // Chooses how the number is read: nonzero is a decimal quantity, 0 or NULL a duration in
    // hours.
    const bool isDecimal = call.Int64(3) != 0;
    RequireFinite(quantity);
    // Only durations have this limit, because their minutes are counted in 64 bits: 1.5e17 hours
    // are 9e18 minutes, just below the maximum of about 9.22e18. A decimal quantity need only be
    // finite.
    if (!isDecimal && !(std::fabs(quantity) < MaxDurationHours))
        throw Velmocommons::EConvertError("The duration is out of range.");
    call.ResultText(Gxdataspace::FormatQuantityText(quantity, call.Decimals(1), call.Int64(2) != 0, isDecimal));
}

void FilterVatNumber(const TSqlCall& call)
{
    // The same cleaning as in CompareNips, so two numbers are equal there exactly when their
    // filtered texts are.
    call.ResultText(Velmocommons::StripNonAlphanumericCopy(call.Text(0)));
}

void FilterPesel(const TSqlCall& call)
{
    call.ResultText(Velmocommons::DigitsOf(call.Text(0)));
}

} // namespace Gxserver
