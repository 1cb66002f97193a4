/*
 * Keeps a JPK_V7 run's period, scope, format and tick boxes consistent, and derives dates and a
 * document mask from them. The Choose functions change one setting and bring the dependent ones
 * into line; the other functions read the result. Dates start from the period's first month, which
 * the begin, the end and the selection range share. The office is stored in the settings field
 * that JPK_FA uses.
 */
#include "client/jpk/rules/JpkV7Parameters.h"

#include "client/jpk/rules/JpkTaxOffices.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <algorithm>

namespace Clientjpk {

using Protocol::TDocumentKind;
using Velmocommons::TDateTime;

namespace {

std::uint32_t Bit(bool ticked, TDocumentKind kind) { return ticked ? 1u << Protocol::Code(kind) : 0u; }

// Quarters 1 to 4 start in months 1, 4, 7 and 10: quarter 2 gives 2 * 3 - 2 = 4.
int FirstMonth(const TJpkV7Period& period)
{
    return period.Quarterly ? period.Number * 3 - 2 : period.Number;
}

} // namespace

TJpkV7Parameters InitialJpkV7Parameters(TDateTime today)
{
    const auto day = Velmocommons::DecodeDate(today);
    // Only the month and year are set; the defaults already describe a monthly period with the
    // monthly scope, which fits a month number.
    TJpkV7Parameters parameters;
    parameters.Period.Number = day.month;
    parameters.Period.Year = day.year;
    return parameters;
}

TDateTime JpkV7BeginDate(const TJpkV7Period& period)
{
    // A period that makes no date gives 0.
    return Velmocommons::TryEncodeDate(period.Year, FirstMonth(period), 1).value_or(0);
}

TDateTime JpkV7EndDate(const TJpkV7Period& period)
{
    // Quarter 2 ends in month 4 + 2 = 6, so the result is 30 June.
    const int lastMonth = FirstMonth(period) + (period.Quarterly ? 2 : 0);
    return Velmocommons::EndOfMonth(Velmocommons::TryEncodeDate(period.Year, lastMonth, 1).value_or(0));
}

// The month scopes cut a quarter into thirds: for quarter 2 they give 1 to 30 April, 1 to 31 May
// and 1 to 30 June. Subtracting a day from the next month's first day avoids knowing the month's
// length.
std::pair<TDateTime, TDateTime> JpkV7SelectionRange(int scope, const TJpkV7Period& period)
{
    const TDateTime first = JpkV7BeginDate(period);
    const TDateTime last = JpkV7EndDate(period);
    switch (scope) {
    case JpkV7ScopeQuarter1stMonth:
        return {first, Velmocommons::IncMonth(first, 1) - 1.0};
    case JpkV7ScopeQuarter2ndMonth:
        return {Velmocommons::IncMonth(first, 1), Velmocommons::IncMonth(first, 2) - 1.0};
    case JpkV7ScopeQuarter3rdMonth:
        return {Velmocommons::IncMonth(first, 2), last};
    default:
        return {first, last};
    }
}

void ChooseJpkV7Scope(TJpkV7Parameters& parameters, int scope)
{
    parameters.Scope = scope;
    // A scope outside the four codes leaves the period as it was.
    if (scope == JpkV7ScopeMonthly)
        parameters.Period.Quarterly = false;
    else if (scope >= JpkV7ScopeQuarter1stMonth && scope <= JpkV7ScopeQuarter3rdMonth)
        parameters.Period.Quarterly = true;
}

void ChooseJpkV7Quarterly(TJpkV7Parameters& parameters, bool quarterly)
{
    parameters.Period.Quarterly = quarterly;
    const bool quarterScope =
        parameters.Scope >= JpkV7ScopeQuarter1stMonth && parameters.Scope <= JpkV7ScopeQuarter3rdMonth;
    // Only a scope that contradicts the period is replaced, so a second or third month already
    // chosen survives when quarterly is set again.
    if (!quarterly && quarterScope)
        parameters.Scope = JpkV7ScopeMonthly;
    else if (quarterly && parameters.Scope == JpkV7ScopeMonthly)
        parameters.Scope = JpkV7ScopeQuarter1stMonth;
}

int JpkV7Format(const TJpkV7Parameters& parameters)
{
    // Any index other than 0 or 1, negative ones included, counts as 2.
    return parameters.FormatIndex == 0 || parameters.FormatIndex == 1 ? parameters.FormatIndex : 2;
}

bool AutoQualificationOffered(int formatIndex) { return formatIndex == 2; }

void ChooseJpkV7Format(TJpkV7Parameters& parameters, int formatIndex)
{
    // The three ticks are reset on each call, even when the same format is chosen again, so boxes
    // the user changed by hand do not survive it.
    parameters.FormatIndex = formatIndex;
    const bool offered = AutoQualificationOffered(JpkV7Format(parameters));
    parameters.AutoDomestic = parameters.AutoIC = parameters.AutoExport = offered;
}

bool AutoDomesticInForce(const TJpkV7Parameters& parameters)
{
    // The tick alone is not enough: it is true by default and can be set while another format is
    // selected.
    return AutoQualificationOffered(JpkV7Format(parameters)) && parameters.AutoDomestic;
}

bool AutoICInForce(const TJpkV7Parameters& parameters)
{
    return AutoQualificationOffered(JpkV7Format(parameters)) && parameters.AutoIC;
}

bool AutoExportInForce(const TJpkV7Parameters& parameters)
{
    return AutoQualificationOffered(JpkV7Format(parameters)) && parameters.AutoExport;
}

std::uint32_t JpkV7DocumentKinds(const TJpkV7Parameters& parameters)
{
    return Bit(parameters.Vat, TDocumentKind::Vat) | Bit(parameters.VatMp, TDocumentKind::VatMp) |
           Bit(parameters.Rr, TDocumentKind::VatRr) | Bit(parameters.Correction, TDocumentKind::CorrectingInvoice) |
           Bit(parameters.Internal, TDocumentKind::Internal) | Bit(parameters.Margin, TDocumentKind::Margin) |
           Bit(parameters.Daily, TDocumentKind::DailyReport);
}

std::optional<TJpkV7Refusal> CheckJpkV7Next(const TJpkV7Parameters& parameters)
{
    // The office must match a listed code exactly, without trimming.
    const auto listed = [&](const TJpkTaxOffice& office) { return office.Code == parameters.TaxOfficeCode; };
    if (std::ranges::none_of(JpkTaxOffices(), listed))
        return TJpkV7Refusal{"ErrorNoTaxOffice", TJpkV7Page::Source};
    if (JpkV7DocumentKinds(parameters) == 0)
        return TJpkV7Refusal{"ErrorNoDocumentTypes", TJpkV7Page::Conversion};
    return std::nullopt;
}

void LoadJpkV7Settings(TJpkV7Parameters& parameters, const Companysettings::TMySettings& settings)
{
    parameters.TaxOfficeCode = settings.JpkFaTaxOffice;
}

void SaveJpkV7Settings(const TJpkV7Parameters& parameters, Companysettings::TMySettings& settings)
{
    settings.JpkFaTaxOffice = parameters.TaxOfficeCode;
}

} // namespace Clientjpk
