#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

// How the result frame orders and compares the values of one column type: numbers and dates by
// value, texts by the Polish collation ignoring case. Values are compared, never subtracted, so
// 64-bit values cannot overflow. A text that does not read as its type counts as 0 or empty.
namespace Velmocommons {

enum class TSortKind { Number, Text, None };

TSortKind SortKindOfType(std::uint32_t columnType);
// Boolean, Integer and UnsignedInteger: compared as 64-bit integers, exactly.
bool IsIntegerType(std::uint32_t columnType);
std::int64_t IntegerSortKey(std::string_view text);
// The number a value of the other number and date types sorts by; dates and times as days.
double NumberSortKey(std::string_view text, std::uint32_t columnType);
// Below, equal to or above 0; Polish, case-insensitive. GUI thread only (a shared collator).
int CompareTexts(const QString& a, const QString& b);
// Below, equal to or above 0 by the type's order, for two wire texts of the column.
int CompareColumnValues(std::string_view a, std::string_view b, std::uint32_t columnType);

} // namespace Velmocommons
