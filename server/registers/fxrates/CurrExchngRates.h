#pragma once

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "server/registers/transport/RegisterSettings.h"

#include <functional>
#include <string>

namespace Currexchngrates {

// The binding of the exchange-rate table library (libfxtable.so, built beside the programs), and
// the update of its tables from NBP's rate files. Nothing in the system calls it yet; the server
// and the manager fetch rates through the NBP client.

using TCER_CreateTable = int (*)();
using TCER_GetTableCount = int (*)();
using TCER_DeleteTable = bool (*)(int);
using TCER_DeleteAllTables = void (*)();
using TCER_UpdateTableFromURL = bool (*)(int, const char*);
using TCER_GetLastError = void (*)(char*, int);
using TCER_ClearTable = bool (*)(int);
using TCER_GetTableNo = bool (*)(int, char*, int);
using TCER_GetTableDate = double (*)(int);
using TCER_GetCurrencyCount = int (*)(int);
using TCER_FindCurrencyByCode = int (*)(int, const char*);
using TCER_FindCurrencyByName = int (*)(int, const char*);
using TCER_FindCurrencyByCountry = int (*)(int, const char*);
using TCER_GetCurrencyRate = double (*)(int, int);
using TCER_GetCurrencyDenominator = int (*)(int, int);

// The library's exports, bound by name. Written only by InitCurrExchngRates and
// FreeCurrExchngRates, which run before and after any thread that uses them.
struct TCurrExchngRatesEntries
{
    TCER_CreateTable CER_CreateTable = nullptr;
    TCER_GetTableCount CER_GetTableCount = nullptr;
    TCER_DeleteTable CER_DeleteTable = nullptr;
    TCER_DeleteAllTables CER_DeleteAllTables = nullptr;
    TCER_UpdateTableFromURL CER_UpdateTableFromURL = nullptr;
    TCER_GetLastError CER_GetLastError = nullptr;
    TCER_ClearTable CER_ClearTable = nullptr;
    TCER_GetTableNo CER_GetTableNo = nullptr;
    TCER_GetTableDate CER_GetTableDate = nullptr;
    TCER_GetCurrencyCount CER_GetCurrencyCount = nullptr;
    TCER_FindCurrencyByCode CER_FindCurrencyByCode = nullptr;
    TCER_FindCurrencyByName CER_FindCurrencyByName = nullptr;
    TCER_FindCurrencyByCountry CER_FindCurrencyByCountry = nullptr;
    TCER_GetCurrencyRate CER_GetCurrencyRate = nullptr;
    TCER_GetCurrencyDenominator CER_GetCurrencyDenominator = nullptr;
};

const TCurrExchngRatesEntries& CurrExchngRatesEntries();

// Loads the library from the path and binds its 15 exports. When it cannot be loaded or an export
// is missing, the library is unloaded again and Velmocommons::Exception "Cannot initialize "
// followed by the library's file name is raised.
void InitCurrExchngRates(const std::string& path);
// Unloads the library, if loaded, and empties the entries.
void FreeCurrExchngRates();

// A progress window of the update; the update repaints it first and closes it after a failure.
class TCurrencyUpdateWindow
{
public:
    virtual ~TCurrencyUpdateWindow() = default;
    virtual void Repaint() = 0;
    virtual void Close() = 0;
};

// Fills the library's tables with NBP's tables A and/or B valid on the date (0: now): kind 0 both,
// 'A'/'a' or 'B'/'b' one of them; any other kind gives false at once. Finds the files in NBP's
// yearly listings (see FindRateFile), then deletes all tables and fills one per kind, A first.
// Failures are shown through showMessage, with or without the window (which is then closed), and
// give false. Blocks the caller for the whole search; needs InitCurrExchngRates first.
bool CER_Update(TCurrencyUpdateWindow* window, char kind, Velmocommons::TDateTime date,
                const Registers::TRegisterSettings& settings, const std::function<void(const std::string&)>& showMessage);

} // namespace Currexchngrates
