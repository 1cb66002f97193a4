/*
 * Reads SQLite's argument values as the types the function bodies work with and writes their
 * results back. RunSqlBody wraps the context and arguments in a TSqlCall, runs the body and turns
 * what it throws into NULL or a statement error. The integer readers all start from Int64 and then
 * narrow, clamp or reject. No reader checks its index, so a body may use only as many arguments as
 * its function is registered with.
 */
#include "server/business/sqlfunctions/SqlCall.h"

#include "shared/foundation/application/Exceptions.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <new>

namespace Gxserver {

std::int64_t TSqlCall::Int64(int index) const
{
    return sqlite3_value_int64(FArguments[index]);
}

std::optional<std::int32_t> TSqlCall::Int32(int index) const
{
    const std::int64_t value = Int64(index);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

int TSqlCall::Decimals(int index) const
{
    // Clamped before the cast: 4294967298 gives 20, where a cast alone would wrap it to 2.
    return static_cast<int>(std::clamp<std::int64_t>(Int64(index), -1, MaxTextDecimals));
}

std::optional<std::uint32_t> TSqlCall::Bits(int index) const
{
    const std::int64_t value = Int64(index);
    // The lower limit is the signed one and the upper the unsigned one, so -1 and 4294967295 both
    // give all 32 bits set.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

double TSqlCall::Real(int index) const
{
    return sqlite3_value_double(FArguments[index]);
}

std::string_view TSqlCall::Text(int index) const
{
    // The text must be fetched before its length, since this call may convert the value and the
    // byte count has to be that of the converted text. The view points into SQLite's memory, so a
    // body must not keep it beyond the call.
    const unsigned char* text = sqlite3_value_text(FArguments[index]);
    if (text == nullptr)
        return {};
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_value_bytes(FArguments[index]))};
}

Velmocommons::Currency TSqlCall::Money(int index) const
{
    return Velmocommons::Currency::FromDouble(Real(index));
}

std::optional<Velmocommons::TShellIndex> TSqlCall::Shell(int index) const
{
    const std::int64_t value = Int64(index);
    if (value < 0)
        return Velmocommons::GTL_GetActiveShell();
    if (value > std::numeric_limits<Velmocommons::TShellIndex>::max())
        return std::nullopt;
    return static_cast<Velmocommons::TShellIndex>(value);
}

void TSqlCall::ResultText(std::string_view text) const
{
    // An empty view may have no address, which SQLite would take for NULL.
    sqlite3_result_text64(FContext, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void TSqlCall::ResultInt64(std::int64_t value) const
{
    sqlite3_result_int64(FContext, value);
}

void TSqlCall::ResultReal(double value) const
{
    sqlite3_result_double(FContext, value);
}

void TSqlCall::ResultMoney(Velmocommons::Currency value) const
{
    // A scaled value of 123400 gives 12.34.
    ResultReal(static_cast<double>(value.Scaled()) / Velmocommons::Currency::Scale);
}

void TSqlCall::ResultNull() const
{
    sqlite3_result_null(FContext);
}

void TSqlCall::ResultError(const char* message) const
{
    // With -1 SQLite reads up to the terminating zero. It copies the message, so the exception's
    // own text may be passed.
    sqlite3_result_error(FContext, message, -1);
}

void RunSqlBody(TSqlBody body, sqlite3_context* context, sqlite3_value** arguments) noexcept
{
    const TSqlCall call(context, arguments);
    // A body may throw only what is caught below; anything else would meet noexcept and end the
    // process. The handler for bad_alloc must stay ahead of the one for std::exception, its base
    // class, or exhausted memory would be reported as an ordinary error.
    try {
        body(call);
    } catch (const Velmocommons::EConvertError&) {
        call.ResultNull();
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception& error) {
        call.ResultError(error.what());
    }
}

} // namespace Gxserver
