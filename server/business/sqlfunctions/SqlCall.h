#pragma once

#include "shared/foundation/numbers/Currency.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Gxserver {

// One call of a business SQL function: its arguments as SQLite converts them and its result.
// NULL reads as 0, 0.0 or the empty text; a text where a number is expected reads as SQLite's own
// conversion gives it ('12abc' is 12, 'abc' is 0). Runs on the thread of the statement.
class TSqlCall
{
public:
    // More decimals than a double can show; a stored value beyond it cannot make a huge text.
    static constexpr int MaxTextDecimals = 20;

    TSqlCall(sqlite3_context* context, sqlite3_value** arguments) : FContext(context), FArguments(arguments)
    {
    }

    // Integer arguments are read as 64 bits, so dates after 2038 and the no-date value survive.
    std::int64_t Int64(int index) const;
    // A position or count: none when the value lies outside 32 bits, so that a large value never
    // wraps around to a valid small one.
    std::optional<std::int32_t> Int32(int index) const;
    // A set of 32 bits, stored signed or unsigned; none for a value that has more bits.
    std::optional<std::uint32_t> Bits(int index) const;
    // A count of decimals for a text, read as -1 to MaxTextDecimals.
    int Decimals(int index) const;
    double Real(int index) const;
    std::string_view Text(int index) const;
    // A real as money (four decimals); EConvertError (a NULL result) outside the range of money.
    Velmocommons::Currency Money(int index) const;
    // A language shell given as its index in the translation registry (never as an address): a
    // negative index is the active shell; none for an index that no shell can have.
    std::optional<Velmocommons::TShellIndex> Shell(int index) const;
    // The user data given at registration.
    void* UserData() const { return sqlite3_user_data(FContext); }

    void ResultText(std::string_view text) const;
    void ResultInt64(std::int64_t value) const;
    void ResultReal(double value) const;
    void ResultMoney(Velmocommons::Currency value) const;
    // No value: an argument that no result can be computed from (an amount beyond the range of
    // money, a date beyond the years 1 to 9999).
    void ResultNull() const;
    // Statement failure, for what is no fault of the arguments (memory exhausted).
    void ResultError(const char* message) const;

private:
    sqlite3_context* FContext;
    sqlite3_value** FArguments;
};

// The shape of every business function body.
using TSqlBody = void (*)(const TSqlCall& call);

// Runs the body with the call; EConvertError (an argument beyond what can be computed) gives NULL,
// and no exception crosses SQLite's C frames.
void RunSqlBody(TSqlBody body, sqlite3_context* context, sqlite3_value** arguments) noexcept;

} // namespace Gxserver
