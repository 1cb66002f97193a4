/*
 * Adds four scalar functions to an SQLite connection by walking one constant table of name,
 * argument count and callback. SQLite calls the callback while a statement runs; it reads its
 * arguments through ArgumentText or SQLite's number readers and leaves its result or an error in
 * the context. The callbacks keep no state between calls. Registration has to come before the
 * connection prepares statements that use these names.
 */
#include "server/framework/db/SqlFunctions.h"

#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "server/framework/db/DatabaseErrors.h"

#include <array>
#include <exception>
#include <string>
#include <string_view>

namespace Velmoserver {

namespace {

// The text must be fetched before its byte count, since fetching may convert the value and change
// its length. The view points into SQLite's memory and holds only during the callback.
std::string_view ArgumentText(sqlite3_value* value)
{
    const auto* text = sqlite3_value_text(value);
    return text == nullptr ? std::string_view()
                           : std::string_view(reinterpret_cast<const char*>(text),
                                              static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

void ResultText(sqlite3_context* context, const std::string& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, which callers pass as a temporary that is soon
    // gone.
    sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// An exception must not cross SQLite's C frames: it becomes the statement's error.
template <typename TBody> void Guarded(sqlite3_context* context, TBody body)
{
    try {
        body();
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

void Lower(sqlite3_context* context, int, sqlite3_value** arguments)
{
    Guarded(context, [&] { ResultText(context, Velmocommons::AnsiLowerText(ArgumentText(arguments[0]))); });
}

void Upper(sqlite3_context* context, int, sqlite3_value** arguments)
{
    Guarded(context, [&] { ResultText(context, Velmocommons::AnsiUpperText(ArgumentText(arguments[0]))); });
}

void SysEventValue(sqlite3_context* context, int, sqlite3_value** arguments)
{
    static constexpr std::array<const char*, 3> keys = {"SYSEVENT_LOGIN", "SYSEVENT_LOGOUT",
                                                        "SYSEVENT_TIMEOUT"};
    Guarded(context, [&] {
        const sqlite3_int64 event = sqlite3_value_int64(arguments[0]);
        // SQLite reads NULL as 0 here: a NULL event gives the empty text, but a NULL language
        // means shell 0, not the active shell.
        const sqlite3_int64 language = sqlite3_value_int64(arguments[1]);
        // Checked in 64 bits before the cast to an index: event 3 takes keys[2], while 0 and 4
        // stop here.
        if (event < 1 || event > static_cast<sqlite3_int64>(keys.size())) {
            ResultText(context, {});
            return;
        }
        const char* key = keys[static_cast<std::size_t>(event - 1)];
        ResultText(context, language < 0
                                ? Velmocommons::GTL_LngStr("DBSERVER", key)
                                : Velmocommons::GTL_LngStr_2(static_cast<Velmocommons::TShellIndex>(language),
                                                             "DBSERVER", key));
    });
}

void VerifyDouble(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite3_value* value = arguments[0];
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        sqlite3_result_double(context, sqlite3_value_double(value));
        return;
    }
    double number = 0;
    try {
        // A text that SqlTextToFloat refuses with EConvertError counts as 0, so that one
        // unreadable value does not fail the whole statement.
        number = Velmocommons::SqlTextToFloat(ArgumentText(value));
    } catch (const Velmocommons::EConvertError&) {
        number = 0;
    }
    sqlite3_result_double(context, number);
}

struct TSqlFunction
{
    const char* name;
    int arguments;
    void (*body)(sqlite3_context*, int, sqlite3_value**);
};

constexpr std::array<TSqlFunction, 4> Functions = {{
    {"LOWER", 1, Lower},
    {"UPPER", 1, Upper},
    {"SYSEVENTVALUE", 2, SysEventValue},
    {"VERIFYDOUBLE", 1, VerifyDouble},
}};

} // namespace

void RegisterSqlFunctions(sqlite3* connection)
{
    for (const TSqlFunction& function : Functions) {
        // Name and argument count together pick the function, so the one-argument LOWER and UPPER
        // here take the place of SQLite's own on this connection.
        if (sqlite3_create_function_v2(connection, function.name, function.arguments,
                                       SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, function.body, nullptr,
                                       nullptr, nullptr) != SQLITE_OK) {
            throw EServerDatabaseError::FromSqlite(sqlite3_errmsg(connection));
        }
    }
}

} // namespace Velmoserver
