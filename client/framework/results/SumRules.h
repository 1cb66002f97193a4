#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace Datacore {
class TSelectField;
class TSelectRecord;
} // namespace Datacore

// What the sums strip adds and how a sum reads, free of widgets.
namespace Velmocommons {

// The text a vetoed cell shows.
inline const QString SumVetoText = QStringLiteral("-");

// Whether a column of the type gets a cell: types up to 12 listed in sumTypes (13 and 14 never).
bool IsSummableType(std::uint32_t columnType, const std::vector<std::uint32_t>& sumTypes);
// The sum of the field at the column index over the records; a value that the veto refuses, or that
// is no number, is left out.
double ColumnSum(const std::vector<Datacore::TSelectRecord*>& records, int columnIndex,
                 const std::function<bool(const Datacore::TSelectField&)>& canSumValue);
// Currency and Double: two decimals in the locale's form; Integer and UnsignedInteger: the sum
// truncated towards zero; other types: empty.
QString SumText(double sum, std::uint32_t columnType, const QLocale& locale);

} // namespace Velmocommons
