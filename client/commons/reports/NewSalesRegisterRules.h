#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <string>
#include <utility>
#include <vector>

// What the new sales register dialog decides, free of Qt: the period its choices name, when it may
// generate, which period controls are enabled and the fields of the register's request. Any thread.
namespace Clientcommons {

inline constexpr int SalesRegisterFirstYear = 2000;
inline constexpr int SalesRegisterLastYear = 2100;

struct TSalesRegisterChoices
{
    bool Quarterly = false;
    int Month = 1;   // 1..12
    int MonthYear = 2000;
    int Quarter = 0; // 0..3 for I..IV
    int QuarterYear = 2000;
    bool Vat = true;
    bool VatMp = true;
    bool Internal = true;
    bool Corrections = true;
    bool Daily = true;
    bool SkipFiscalReceiptAssociated = true;
    bool Local = true;
    bool Eu = true;
    bool Export = true;
};

// The current month, quarter and year, everything listed.
TSalesRegisterChoices InitialSalesRegisterChoices(Velmocommons::TDateTime today);

Velmocommons::TDateTime SalesRegisterStart(const TSalesRegisterChoices& choices);
// The last day of the month or quarter.
Velmocommons::TDateTime SalesRegisterEnd(const TSalesRegisterChoices& choices);

struct TNewSalesRegisterControls
{
    bool Generate = false;
    bool MonthControls = false;
    bool QuarterControls = false;
};

// Generate needs a document kind and a transaction kind; the skip switch takes no part.
TNewSalesRegisterControls NewSalesRegisterControls(const TSalesRegisterChoices& choices);

// The fields of extended action 41 for the choices.
std::vector<std::pair<std::string, std::string>> SalesRegisterRequestFields(const TSalesRegisterChoices& choices);

} // namespace Clientcommons
