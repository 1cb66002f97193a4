#pragma once

// The exchange-rate table library (libfxtable.so): tables of NBP average rates filled from the
// rate files NBP publishes as XML. Loaded at run time and bound by name (see CurrExchngRates);
// nothing links it. Table and currency indexes are 0-based; a bad index gives false, -1 or 0.
// Rates are per denominator, as NBP's files quote them (100 HUF, 100 JPY...). Every export may be
// called from any thread; one lock guards the tables.

#define FXTABLE_EXPORT extern "C" __attribute__((visibility("default")))

// The index of a new, empty table.
FXTABLE_EXPORT int CER_CreateTable();
FXTABLE_EXPORT int CER_GetTableCount();
FXTABLE_EXPORT bool CER_DeleteTable(int table);
FXTABLE_EXPORT void CER_DeleteAllTables();
// Downloads the NBP rate file (HTTPS, peer verified) and replaces the table's contents by it.
// False with the reason kept for CER_GetLastError.
FXTABLE_EXPORT bool CER_UpdateTableFromURL(int table, const char* url);
// The last error's text (UTF-8), cut to fit and NUL-terminated.
FXTABLE_EXPORT void CER_GetLastError(char* buffer, int size);
FXTABLE_EXPORT bool CER_ClearTable(int table);
// The table's number ("25/A/NBP/2010") into the buffer.
FXTABLE_EXPORT bool CER_GetTableNo(int table, char* buffer, int size);
// The publication date as days since 1899-12-30; 0 when unknown.
FXTABLE_EXPORT double CER_GetTableDate(int table);
FXTABLE_EXPORT int CER_GetCurrencyCount(int table);
// The currency's index in the table; -1 when absent. Codes compare without letter case.
FXTABLE_EXPORT int CER_FindCurrencyByCode(int table, const char* code);
FXTABLE_EXPORT int CER_FindCurrencyByName(int table, const char* name);
// The country is the part of NBP's currency name in brackets: "forint (Węgry)".
FXTABLE_EXPORT int CER_FindCurrencyByCountry(int table, const char* country);
// Złoty for CER_GetCurrencyDenominator units.
FXTABLE_EXPORT double CER_GetCurrencyRate(int table, int currency);
FXTABLE_EXPORT int CER_GetCurrencyDenominator(int table, int currency);
