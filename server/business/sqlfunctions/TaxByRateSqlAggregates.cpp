// The tax by rate of a document's items in the one pass that sums them: the same value as grouping
// the items by rate, taking NETTAXAMOUNT (GROSSTAXAMOUNT) of each rate's TOTAL and the TOTAL of
// those, with SQLite's own summation (an integer sum until a real comes, then the
// Kahan-Babuska-Neumaier sum), the rates in SQLite's order and each rate's amounts in the order
// the rows come, so that the lists show what the grouped statements showed to the last bit.
#include "server/business/sqlfunctions/SqlFunctionBodies.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <tuple>

namespace Gxserver {

namespace {

// SQLite's TOTAL() over the values added.
class TSqliteTotal
{
public:
    void Add(sqlite3_value* value)
    {
        const int type = sqlite3_value_numeric_type(value);
        if (type == SQLITE_NULL) {
            return;
        }
        if (type == SQLITE_INTEGER) {
            AddInteger(sqlite3_value_int64(value));
        } else {
            AddReal(sqlite3_value_double(value));
        }
    }

    void AddReal(double value)
    {
        if (!FApproximate) {
            StartApproximate();
        }
        Step(value);
    }

    double Total() const
    {
        if (!FApproximate) {
            return static_cast<double>(FIntegerSum);
        }
        return std::isfinite(FError) ? FSum + FError : FSum;
    }

private:
    static constexpr std::int64_t ExactLimit = 4503599627370496LL;

    double FSum = 0.0;
    double FError = 0.0;
    std::int64_t FIntegerSum = 0;
    bool FApproximate = false;

    void AddInteger(std::int64_t value)
    {
        if (FApproximate) {
            StepInteger(value);
        } else if (__builtin_add_overflow(FIntegerSum, value, &FIntegerSum)) {
            StartApproximate();
            StepInteger(value);
        }
    }

    void StartApproximate()
    {
        FApproximate = true;
        if (FIntegerSum <= -ExactLimit || FIntegerSum >= ExactLimit) {
            const std::int64_t small = FIntegerSum % 16384;
            FSum = static_cast<double>(FIntegerSum - small);
            FError = static_cast<double>(small);
        } else {
            FSum = static_cast<double>(FIntegerSum);
            FError = 0.0;
        }
    }

    void StepInteger(std::int64_t value)
    {
        if (value <= -ExactLimit || value >= ExactLimit) {
            const std::int64_t small = value % 16384;
            Step(static_cast<double>(value - small));
            Step(static_cast<double>(small));
        } else {
            Step(static_cast<double>(value));
        }
    }

    // Volatile as in SQLite, so that no compiler merges the steps.
    void Step(double value)
    {
        const volatile double sum = FSum;
        const volatile double next = sum + value;
        if (std::fabs(sum) > std::fabs(value)) {
            FError += (sum - next) + value;
        } else {
            FError += (value - next) + sum;
        }
        FSum = next;
    }
};

// A rate as GROUP BY tells rates apart: NULL, then numbers by value, then texts and blobs by
// their bytes.
struct TRateKey
{
    int Class = 0;
    double Number = 0.0;
    std::string Bytes;

    static TRateKey Of(sqlite3_value* rate)
    {
        switch (sqlite3_value_type(rate)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return {1, sqlite3_value_double(rate), {}};
        default: {
            const int type = sqlite3_value_type(rate);
            const auto* bytes = static_cast<const char*>(
                type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(rate))
                                    : sqlite3_value_blob(rate));
            return {type == SQLITE_TEXT ? 2 : 3, 0.0,
                    std::string(bytes == nullptr ? "" : bytes,
                                static_cast<std::size_t>(sqlite3_value_bytes(rate)))};
        }
        }
    }

    bool operator<(const TRateKey& other) const
    {
        return std::tie(Class, Number, Bytes) < std::tie(other.Class, other.Number, other.Bytes);
    }
};

struct TRateAmounts
{
    // The rate as NETTAXAMOUNT reads it.
    double Rate = 0.0;
    TSqliteTotal Amounts;
};

using TRates = std::map<TRateKey, TRateAmounts>;

// The aggregate's state lives on the heap; its context holds the pointer (none before the first row).
TRates** RatesSlot(sqlite3_context* context, int bytes)
{
    return static_cast<TRates**>(sqlite3_aggregate_context(context, bytes));
}

void TaxByRateStep(sqlite3_context* context, int, sqlite3_value** arguments) noexcept
{
    TRates** rates = RatesSlot(context, sizeof(TRates*));
    if (rates == nullptr) {
        sqlite3_result_error_nomem(context);
        return;
    }
    try {
        if (*rates == nullptr) {
            *rates = new TRates;
        }
        TRateAmounts& group = (**rates)[TRateKey::Of(arguments[1])];
        group.Rate = sqlite3_value_double(arguments[1]);
        group.Amounts.Add(arguments[0]);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

template <Velmocommons::Currency (*Tax)(Velmocommons::Currency, double)>
void TaxByRateFinal(sqlite3_context* context) noexcept
{
    TRates** slot = RatesSlot(context, 0);
    const std::unique_ptr<TRates> rates(slot == nullptr ? nullptr : *slot);
    TSqliteTotal total;
    try {
        for (const auto& [key, group] : rates ? *rates : TRates()) {
            try {
                const Velmocommons::Currency tax =
                    Tax(Velmocommons::Currency::FromDouble(group.Amounts.Total()), group.Rate);
                total.AddReal(static_cast<double>(tax.Scaled()) / Velmocommons::Currency::Scale);
            } catch (const Velmocommons::EConvertError&) {
                // NULL for the rate, which TOTAL passes over.
            }
        }
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
        return;
    }
    sqlite3_result_double(context, total.Total());
}

} // namespace

const std::array<TBusinessSqlAggregate, 2> TaxByRateAggregates = {{
    {"NETTAXBYRATE", 2, TaxByRateStep, TaxByRateFinal<Velmocommons::VatFromNet>},
    {"GROSSTAXBYRATE", 2, TaxByRateStep, TaxByRateFinal<Velmocommons::VatFromGross>},
}};

} // namespace Gxserver
