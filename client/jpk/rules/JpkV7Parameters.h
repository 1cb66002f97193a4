#pragma once

// What the JPK_V7 parameters window holds and decides, without Qt: the period (monthly or
// quarterly, the month and the quarter kept apart as the period frame keeps them), the register
// scope kept in step with it, the selection range of each scope, the document kinds, and the
// automatic VAT qualifications that only the format (3) offers. Any thread; no failures.

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <utility>

namespace Clientjpk {

// The scope codes of the register.
enum TJpkV7Scope : int {
    JpkV7ScopeMonthly = 1,
    JpkV7ScopeQuarter1stMonth = 2,
    JpkV7ScopeQuarter2ndMonth = 3,
    JpkV7ScopeQuarter3rdMonth = 4,
};

struct TJpkV7Period
{
    bool Quarterly = false;
    int Month = 1;
    int Quarter = 1;
    int Year = 2000;
};

struct TJpkV7Parameters
{
    TJpkV7Period Period;
    int Scope = JpkV7ScopeMonthly;
    int DateTypeIndex = 0;
    int FormatIndex = 2;
    bool Vat = true, VatMp = false, Margin = false, Correction = true, Daily = false, Internal = true, Rr = false;
    std::int32_t DomesticQualification = 1, ICQualification = 4, ExportQualification = 8;
    std::int32_t InternalQualification = 64, RrQualification = 1024;
    bool AutoDomestic = true, AutoIC = true, AutoExport = true;
    bool MarkFp = true, DailyAsWew = true, InternalAsWew = true;
};

// The current month of a date, monthly, scope 1.
TJpkV7Parameters InitialJpkV7Parameters(Velmocommons::TDateTime today);

Velmocommons::TDateTime JpkV7BeginDate(const TJpkV7Period& period);
Velmocommons::TDateTime JpkV7EndDate(const TJpkV7Period& period);
// First and last day of the documents a scope takes from the period.
std::pair<Velmocommons::TDateTime, Velmocommons::TDateTime> JpkV7SelectionRange(int scope,
                                                                                const TJpkV7Period& period);

// The user picked a scope: a monthly register needs a monthly period, a quarterly one a quarter.
void ChooseJpkV7Scope(TJpkV7Parameters& parameters, int scope);
// The user switched the period: the scope follows.
void ChooseJpkV7Quarterly(TJpkV7Parameters& parameters, bool quarterly);

// 0 to 2 ("JPK-V7M/K (1)" to "(3)").
int JpkV7Format(const TJpkV7Parameters& parameters);
bool AutoQualificationOffered(int formatIndex);
// The format (3) ticks the three automatic boxes, any other unticks them.
void ChooseJpkV7Format(TJpkV7Parameters& parameters, int formatIndex);
// The automatic qualifications in force: ticked under the format (3).
bool AutoDomesticInForce(const TJpkV7Parameters& parameters);
bool AutoICInForce(const TJpkV7Parameters& parameters);
bool AutoExportInForce(const TJpkV7Parameters& parameters);

std::uint32_t JpkV7DocumentKinds(const TJpkV7Parameters& parameters);
// The key of the refusal on Next (no kind ticked), or null.
const char* CheckJpkV7Next(const TJpkV7Parameters& parameters);

} // namespace Clientjpk
