#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

// The text a result frame shows for one value, made when the cell is drawn. Formatting never
// changes the value: a missing date shows as an empty cell but stays in the result for sorting and
// export. Dates and numbers follow the given locale (the system's in the client).
namespace Velmocommons {

// decimals: for Double and Currency only; none keeps the value's text; below 0 keeps as many
// decimals as the text has. A value that does not read as its type shows as it came.
QString ValueDisplayText(std::string_view text, std::uint32_t columnType, std::optional<int> decimals,
                         const QLocale& locale);
// Grouped thousands, 15 significant digits at most, the given decimals (below 0: those of the text).
QString FormatNumberText(std::string_view text, int decimals, const QLocale& locale);
// The value with the decimals, every three integer digits grouped by the locale's separator.
QString GroupedNumberText(double value, int decimals, const QLocale& locale);

} // namespace Velmocommons
