/*
 * Adds one result column over a set of records and turns the total into text by the column's type.
 * ColumnSum parses each value as a floating number whatever the type, so the total stays a double
 * until SumText rounds or truncates it.
 */
#include "client/framework/results/SumRules.h"

#include "client/framework/results/ValueTexts.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Velmocommons {

bool IsSummableType(std::uint32_t columnType, const std::vector<std::uint32_t>& sumTypes)
{
    return columnType <= 12 && std::find(sumTypes.begin(), sumTypes.end(), columnType) != sumTypes.end();
}

double ColumnSum(const std::vector<Datacore::TSelectRecord*>& records, int columnIndex,
                 const std::function<bool(const Datacore::TSelectField&)>& canSumValue)
{
    double sum = 0;
    for (const Datacore::TSelectRecord* record : records) {
        const Datacore::TSelectField* field = record->GetField(columnIndex);
        // An empty canSumValue lets every present field through; a missing field is skipped before
        // the callback could see it.
        if (field == nullptr || (canSumValue && !canSumValue(*field))) {
            continue;
        }
        try {
            sum += SqlTextToFloat(field->GetText());
        } catch (const std::exception&) {
            // A text that is no number adds nothing.
        }
    }
    return sum;
}

QString SumText(double sum, std::uint32_t columnType, const QLocale& locale)
{
    switch (columnType) {
    case ctCurrency:
    case ctDouble: {
        // Cents are exact for a currency: round half away from zero before the locale prints it.
        const double rounded = std::round(sum * 100) / 100;
        // For example 0.125 becomes 12.5, rounds to 13 and is printed from 0.13; -0.125 gives
        // -0.13.
        return GroupedNumberText(rounded, 2, locale);
    }
    case ctInteger:
    case ctUnsignedInteger:
        // Truncation drops the fraction on both sides of zero: 2.7 gives 2 and -2.7 gives -2.
        return QString::number(static_cast<long long>(std::trunc(sum)));
    default:
        return {};
    }
}

} // namespace Velmocommons
