/*
 * Loads a library of exchange-rate functions at run time, keeps their addresses in one table and
 * updates the rate tables of kinds A and B through it. InitCurrExchngRates() must have succeeded
 * before CER_Update(), which calls straight through that table. The updated rates stay in the
 * library and are read through CurrExchngRatesEntries(). Handle and table are shared by the whole
 * process, so no load or release may overlap a use.
 */
#include "server/registers/fxrates/CurrExchngRates.h"

#include "server/registers/fxrates/RateFileFinder.h"

#include <dlfcn.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace Currexchngrates {

using Velmocommons::Exception;

namespace {

void* Library = nullptr;
TCurrExchngRatesEntries Entries;

template <typename T> bool Bind(T& entry, const char* name)
{
    entry = reinterpret_cast<T>(dlsym(Library, name));
    return entry != nullptr;
}

bool BindAll()
{
    TCurrExchngRatesEntries& e = Entries;
    // Stops at the first name not found, leaving the entries after it null; the caller then clears
    // the table.
    return Bind(e.CER_CreateTable, "CER_CreateTable") && Bind(e.CER_GetTableCount, "CER_GetTableCount") &&
           Bind(e.CER_DeleteTable, "CER_DeleteTable") && Bind(e.CER_DeleteAllTables, "CER_DeleteAllTables") &&
           Bind(e.CER_UpdateTableFromURL, "CER_UpdateTableFromURL") &&
           Bind(e.CER_GetLastError, "CER_GetLastError") && Bind(e.CER_ClearTable, "CER_ClearTable") &&
           Bind(e.CER_GetTableNo, "CER_GetTableNo") && Bind(e.CER_GetTableDate, "CER_GetTableDate") &&
           Bind(e.CER_GetCurrencyCount, "CER_GetCurrencyCount") &&
           Bind(e.CER_FindCurrencyByCode, "CER_FindCurrencyByCode") &&
           Bind(e.CER_FindCurrencyByName, "CER_FindCurrencyByName") &&
           Bind(e.CER_FindCurrencyByCountry, "CER_FindCurrencyByCountry") &&
           Bind(e.CER_GetCurrencyRate, "CER_GetCurrencyRate") &&
           Bind(e.CER_GetCurrencyDenominator, "CER_GetCurrencyDenominator");
}

const char* const NotFoundText = "Nie można odnaleźć tabeli kursów wymiany.";
const char* const NotFoundNoWindowText = "Nie można odnaleźć tabeli kursów wymiany walut NBP.";
const char* const ExceptionText = "Wystąpił krytyczny błąd. Operacja została przerwana. Komunikat błędu: ";
const char* const ExceptionNoWindowText = "Wystąpił krytyczny błąd podczas komunikacji z serwerem NBP. "
                                          "Aktualizacja kursów wymiany walut jest niemożliwa. Komunikat błędu: ";

// Reports first and closes the window afterwards; a null window means that the update runs without
// one.
void Fail(TCurrencyUpdateWindow* window, const std::function<void(const std::string&)>& showMessage,
          const std::string& message)
{
    showMessage(message);
    if (window != nullptr) {
        window->Close();
    }
}

} // namespace

// Refers to the shared table itself, so its pointers are null after a release and change with the
// next load.
const TCurrExchngRatesEntries& CurrExchngRatesEntries()
{
    return Entries;
}

void InitCurrExchngRates(const std::string& path)
{
    FreeCurrExchngRates();
    // RTLD_NOW resolves the library's functions here, so an unresolved one fails the load and not
    // a later call.
    Library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (Library == nullptr || !BindAll()) {
        // Also closes a library that opened but lacks a function.
        FreeCurrExchngRates();
        throw Exception("Cannot initialize " + std::filesystem::path(path).filename().string());
    }
}

void FreeCurrExchngRates()
{
    if (Library != nullptr) {
        dlclose(Library);
        Library = nullptr;
    }
    // The old addresses point into unloaded code and must not stay.
    Entries = TCurrExchngRatesEntries();
}

bool CER_Update(TCurrencyUpdateWindow* window, char kind, Velmocommons::TDateTime date,
                const Registers::TRegisterSettings& settings, const std::function<void(const std::string&)>& showMessage)
{
    if (window != nullptr) {
        window->Repaint();
    }
    // Kind 0 asks for both tables, 'b' gives only B, and an unknown letter ends in false without a
    // message.
    std::vector<char> kinds;
    if (kind == 0 || kind == 'A' || kind == 'a') {
        kinds.push_back('A');
    }
    if (kind == 0 || kind == 'B' || kind == 'b') {
        kinds.push_back('B');
    }
    if (kinds.empty()) {
        return false;
    }
    try {
        // All addresses are found before any table is deleted, so a missing file leaves the
        // earlier rates in place. The -1 stands until a table is created.
        std::vector<std::pair<int, std::string>> files;
        for (const char letter : kinds) {
            std::string url = FindRateFile(settings, letter, date);
            if (url.empty()) {
                Fail(window, showMessage, window != nullptr ? NotFoundText : NotFoundNoWindowText);
                return false;
            }
            files.emplace_back(-1, std::move(url));
        }
        Entries.CER_DeleteAllTables();
        for (auto& file : files) {
            file.first = Entries.CER_CreateTable();
        }
        for (const auto& [table, url] : files) {
            if (table >= 0 && !Entries.CER_UpdateTableFromURL(table, url.c_str())) {
                char error[256] = {};
                Entries.CER_GetLastError(error, sizeof error);
                // Caught below, so that library errors and exceptions are reported alike.
                throw Exception(error);
            }
        }
        return true;
    } catch (const std::exception& exception) {
        Fail(window, showMessage, (window != nullptr ? ExceptionText : ExceptionNoWindowText) + std::string(exception.what()));
        return false;
    }
}

} // namespace Currexchngrates
