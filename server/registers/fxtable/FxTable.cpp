#include "server/registers/fxtable/FxTable.h"

#include <curl/curl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <strings.h>
#include <vector>

namespace {

struct TCurrency
{
    std::string Name;
    std::string Country;
    std::string Code;
    int Denominator = 1;
    double Rate = 0;
};

struct TTable
{
    std::string No;
    double Date = 0;
    std::vector<TCurrency> Currencies;
};

constexpr std::size_t MaxFileSize = 4 * 1024 * 1024;
constexpr long TimeoutMs = 30000;

std::mutex Lock;
std::vector<std::unique_ptr<TTable>> Tables;
std::string LastError;

TTable* Table(int index)
{
    return index >= 0 && index < static_cast<int>(Tables.size()) ? Tables[index].get() : nullptr;
}

const TCurrency* Currency(int table, int currency)
{
    const TTable* found = Table(table);
    return found != nullptr && currency >= 0 && currency < static_cast<int>(found->Currencies.size())
               ? &found->Currencies[currency]
               : nullptr;
}

void CopyOut(const std::string& text, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0) {
        return;
    }
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

size_t Append(char* data, size_t size, size_t count, void* user)
{
    auto* body = static_cast<std::string*>(user);
    if (body->size() + size * count > MaxFileSize) {
        return 0;
    }
    body->append(data, size * count);
    return size * count;
}

// The file's bytes; throws the transport's message.
std::string Download(const char* url)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        throw std::runtime_error("Cannot initialize the HTTP client.");
    }
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl.get(), CURLOPT_URL, url);
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl.get(), CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, TimeoutMs);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, errorText);
    const CURLcode result = curl_easy_perform(curl.get());
    if (result != CURLE_OK) {
        throw std::runtime_error(errorText[0] != '\0' ? errorText : curl_easy_strerror(result));
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= 300) {
        throw std::runtime_error("HTTP status " + std::to_string(status) + " for " + url);
    }
    return body;
}

std::string Text(xmlNode* node)
{
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content != nullptr ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

bool Named(xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// "0,0876" or "0.0876".
double Number(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        throw std::runtime_error("Invalid number in the rate file: " + text);
    }
    return value;
}

// "yyyy-mm-dd" as days since 1899-12-30.
double Date(const std::string& text)
{
    int year = 0, month = 0, day = 0;
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3 || month < 1 ||
        month > 12 || day < 1 || day > 31) {
        return 0;
    }
    // Days from the civil date (proleptic Gregorian), shifted to the 1899-12-30 epoch.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long days1970 = static_cast<long>(era) * 146097 + doe - 719468;
    return static_cast<double>(days1970 + 25569);
}

TTable ReadRateFile(const std::string& bytes)
{
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (root == nullptr || !Named(root, "tabela_kursow")) {
        throw std::runtime_error("The rate file is no NBP table.");
    }
    TTable table;
    for (xmlNode* child = root->children; child != nullptr; child = child->next) {
        if (Named(child, "numer_tabeli")) {
            table.No = Text(child);
        } else if (Named(child, "data_publikacji")) {
            table.Date = Date(Text(child));
        } else if (Named(child, "pozycja")) {
            TCurrency currency;
            for (xmlNode* item = child->children; item != nullptr; item = item->next) {
                if (Named(item, "nazwa_waluty")) {
                    currency.Name = Text(item);
                } else if (Named(item, "kod_waluty")) {
                    currency.Code = Text(item);
                } else if (Named(item, "przelicznik")) {
                    currency.Denominator = static_cast<int>(Number(Text(item)));
                } else if (Named(item, "kurs_sredni")) {
                    currency.Rate = Number(Text(item));
                }
            }
            const auto open = currency.Name.rfind('(');
            const auto close = currency.Name.rfind(')');
            if (open != std::string::npos && close != std::string::npos && close > open) {
                currency.Country = currency.Name.substr(open + 1, close - open - 1);
            }
            if (currency.Denominator < 1) {
                throw std::runtime_error("Invalid denominator in the rate file for " + currency.Code);
            }
            table.Currencies.push_back(std::move(currency));
        }
    }
    return table;
}

template <typename Field> int Find(int table, const char* value, Field field)
{
    const std::lock_guard guard(Lock);
    const TTable* found = Table(table);
    if (found == nullptr || value == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < found->Currencies.size(); ++i) {
        if (strcasecmp(field(found->Currencies[i]).c_str(), value) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

int CER_CreateTable()
{
    const std::lock_guard guard(Lock);
    Tables.push_back(std::make_unique<TTable>());
    return static_cast<int>(Tables.size()) - 1;
}

int CER_GetTableCount()
{
    const std::lock_guard guard(Lock);
    return static_cast<int>(Tables.size());
}

bool CER_DeleteTable(int table)
{
    const std::lock_guard guard(Lock);
    if (Table(table) == nullptr) {
        return false;
    }
    Tables.erase(Tables.begin() + table);
    return true;
}

void CER_DeleteAllTables()
{
    const std::lock_guard guard(Lock);
    Tables.clear();
}

bool CER_UpdateTableFromURL(int table, const char* url)
{
    std::string error;
    try {
        // Downloaded without the lock: other callers need not wait for the network.
        TTable read = ReadRateFile(Download(url != nullptr ? url : ""));
        const std::lock_guard guard(Lock);
        TTable* target = Table(table);
        if (target == nullptr) {
            LastError = "Invalid table index.";
            return false;
        }
        *target = std::move(read);
        return true;
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    const std::lock_guard guard(Lock);
    LastError = error;
    return false;
}

void CER_GetLastError(char* buffer, int size)
{
    const std::lock_guard guard(Lock);
    CopyOut(LastError, buffer, size);
}

bool CER_ClearTable(int table)
{
    const std::lock_guard guard(Lock);
    TTable* found = Table(table);
    if (found != nullptr) {
        *found = TTable();
    }
    return found != nullptr;
}

bool CER_GetTableNo(int table, char* buffer, int size)
{
    const std::lock_guard guard(Lock);
    const TTable* found = Table(table);
    if (found != nullptr) {
        CopyOut(found->No, buffer, size);
    }
    return found != nullptr;
}

double CER_GetTableDate(int table)
{
    const std::lock_guard guard(Lock);
    const TTable* found = Table(table);
    return found != nullptr ? found->Date : 0;
}

int CER_GetCurrencyCount(int table)
{
    const std::lock_guard guard(Lock);
    const TTable* found = Table(table);
    return found != nullptr ? static_cast<int>(found->Currencies.size()) : 0;
}

int CER_FindCurrencyByCode(int table, const char* code)
{
    return Find(table, code, [](const TCurrency& c) { return c.Code; });
}

int CER_FindCurrencyByName(int table, const char* name)
{
    return Find(table, name, [](const TCurrency& c) { return c.Name; });
}

int CER_FindCurrencyByCountry(int table, const char* country)
{
    return Find(table, country, [](const TCurrency& c) { return c.Country; });
}

double CER_GetCurrencyRate(int table, int currency)
{
    const std::lock_guard guard(Lock);
    const TCurrency* found = Currency(table, currency);
    return found != nullptr ? found->Rate : 0;
}

int CER_GetCurrencyDenominator(int table, int currency)
{
    const std::lock_guard guard(Lock);
    const TCurrency* found = Currency(table, currency);
    return found != nullptr ? found->Denominator : 0;
}
