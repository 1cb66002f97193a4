/*
 * Collects the distinct texts of one result column in Polish alphabetical order.
 * DistinctColumnValues turns the cells into text, sorts them by lower-case form through
 * CompareFilterTexts, and keeps the first text of each run of equal forms. The collator behind the
 * comparison is built once, on first use, and shared by later calls.
 */
#include "client/listcontrols/filters/ColumnValues.h"

#include "client/listcontrols/filters/CellTexts.h"
#include "client/listcontrols/filters/ListFilter.h"

#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace Listcontrols {

namespace {

const QCollator& PolishCollator()
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Polish, QLocale::Poland));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator;
}

// True where the field's own text is used and the cell texts are not asked: for a value type other
// than text, and for date and time columns whatever the value type.
bool UsesStoredValue(std::int32_t valueType, std::uint32_t columnType)
{
    using namespace Velmocommons;
    return valueType != fvtText || columnType == ctDateTime || columnType == ctDate || columnType == ctTime;
}

} // namespace

int CompareFilterTexts(const QString& a, const QString& b)
{
    return PolishCollator().compare(a, b);
}

QStringList DistinctColumnValues(const Datacore::TSelectResult& result, std::uint32_t column,
                                 std::int32_t valueType, const TCellTexts& texts)
{
    QStringList list;
    const int index = result.IndexOfColumn(column);
    // A column the result lacks gives an empty list, not an error.
    if (index < 0)
        return list;
    const bool stored = UsesStoredValue(valueType, result.GetColumnType(index));

    struct TEntry
    {
        QString lower;
        QString text;
    };
    std::vector<TEntry> entries;
    entries.reserve(static_cast<std::size_t>(result.GetRecordCount()));
    for (int row = 0; row < result.GetRecordCount(); ++row) {
        const auto& record = *result.GetRecord(row);
        const auto* field = record.GetField(index);
        // A missing field counts as an empty text, so it still adds an entry to the list.
        const std::string_view raw = field ? std::string_view(field->GetText()) : std::string_view();
        const std::string_view shown = stored ? std::string_view() : texts.DisplayText(record, index);
        // An empty display text, which is also what stored columns get here, falls back to the
        // trimmed field text. A display text is taken untrimmed.
        QString text = shown.empty() ? QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())).trimmed()
                                     : QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
        QString lower = text.toLower();
        entries.push_back({std::move(lower), std::move(text)});
    }
    // Equal lower-case forms must lie side by side even where the collator ties different ones.
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
        const int order = CompareFilterTexts(a.lower, b.lower);
        return order != 0 ? order < 0 : a.lower < b.lower;
    });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The sort is stable, so the spelling of the earliest row wins: "Łódź" in row 0 and "łódź"
        // in row 2 leave just "Łódź".
        if (i == 0 || entries[i].lower != entries[i - 1].lower)
            list.append(entries[i].text);
    }
    return list;
}

} // namespace Listcontrols
