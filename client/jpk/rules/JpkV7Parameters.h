#pragma once

// What the JPK_V7 parameters window holds and decides, without Qt: the period (monthly or
// quarterly, as the tax period frame gives it), the register scope kept in step with it, the
// selection range of each scope, the tax office (the company's one, which JPK_FA shares), the
// document kinds, and the automatic VAT qualifications that only the format (3) offers. Any
// thread; no failures.

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Companysettings {
class TMySettings;
}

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
    // The month (1 to 12) of a monthly, the quarter (1 to 4) of a quarterly period.
    int Number = 1;
    int Year = 2000;
};

struct TJpkV7Parameters
{
    TJpkV7Period Period;
    int Scope = JpkV7ScopeMonthly;
    int DateTypeIndex = 0;
    // Empty: no office chosen.
    std::string TaxOfficeCode;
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

enum class TJpkV7Page { Source, Conversion };

struct TJpkV7Refusal
{
    // Key of the window's section.
    const char* MessageKey;
    TJpkV7Page Page;

    // The keys are compared as texts: equal literals need not share an address.
    bool operator==(const TJpkV7Refusal& other) const
    {
        return std::string_view(MessageKey) == other.MessageKey && Page == other.Page;
    }
};

// The first check on Next that fails, in the pages' order: an office that is not a listed one,
// then no document kind ticked; none: the window closes with OK.
std::optional<TJpkV7Refusal> CheckJpkV7Next(const TJpkV7Parameters& parameters);

// The company's office from the settings; an office chosen is stored back for both JPK files.
void LoadJpkV7Settings(TJpkV7Parameters& parameters, const Companysettings::TMySettings& settings);
void SaveJpkV7Settings(const TJpkV7Parameters& parameters, Companysettings::TMySettings& settings);

} // namespace Clientjpk
