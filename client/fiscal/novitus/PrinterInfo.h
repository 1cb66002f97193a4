#pragma once

// What the vendor's control reads of the printer's information: the state, the tax rates and the
// totals; with the extended information also the device's general data and its fiscal memory,
// each as the texts of the members named in its table, in that order.

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Clientfiscal {

inline constexpr std::array<std::string_view, 9> GeneralInfoNames = {
    "DeviceName",  "DeviceVersion", "PrintingModuleVersion", "SystemName",           "SystemVersion",
    "DisplayCount", "LineCharCount", "ECopy",                 "FiscalMemoryBytesCount"};
inline constexpr std::array<std::string_view, 15> FiscalMemoryInfoNames = {
    "FiscalMemoryBytesCount", "RecordSize",      "FiscalMode",           "PrinterIDNo",
    "TaxPayerIDNo",           "RecordCountMax",  "RecordCount",          "DailyReportCountMax",
    "DailyReportCount",       "ResetCountMax",   "ResetCount",           "TaxChangeCountMax",
    "TaxChangeCount",         "CurrencyChangeCountMax", "CurrencyChangeCount"};

struct TPrinterInfoRate
{
    std::string TextInfo;
    // The percent, -2 tax free, -1 not in use.
    double Value = 0.0;
};

struct TPrinterInfoTotal
{
    std::string TextInfo;
    Velmocommons::Currency Value;
    std::string CurrencyName;
};

struct TPrinterInfo
{
    int LastError = 0;
    bool PrinterIsFiscal = false;
    bool ReceiptIsOpen = false;
    bool LastReceiptOK = false;
    int RAMResetCount = 0;
    Velmocommons::TDateTime LastRecordDate = 0.0;
    std::vector<TPrinterInfoRate> TaxRates;
    int ReceiptCount = 0;
    std::vector<TPrinterInfoTotal> Totals;
    std::string UniqueID;
    // By GeneralInfoNames and FiscalMemoryInfoNames; empty when the printer gave none.
    std::vector<std::string> General;
    std::vector<std::string> FiscalMemory;
};

} // namespace Clientfiscal
