/*
 * Builds the sorted list of distinct values that a filter offers for a column. Each row gives
 * either its stored or its shown text; repeated bytes are dropped first, then texts that differ
 * only in case. What remains is sorted by collation keys through an index array, so the entries
 * themselves are not moved. The text comparison for other sorts uses the same collator, which
 * keeps both orders alike.
 */
#include "client/listcontrols/filters/rules/ColumnValues.h"

#include "client/listcontrols/filters/rules/CellTexts.h"
#include "client/listcontrols/filters/rules/ListFilter.h"

#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Listcontrols {

namespace {

const QCollator& PolishCollator()
{
    // Built once, on the first call, and then shared by every comparison and sort key.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Polish, QLocale::Poland));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator;
}

bool UsesStoredValue(std::int32_t valueType, std::uint32_t columnType)
{
    using namespace Velmocommons;
    // A text filter on a date column therefore offers the stored text, while on other columns it
    // offers what the list shows.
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
    if (index < 0)
        return list;
    const bool stored = UsesStoredValue(valueType, result.GetColumnType(index));

    // Distinct lower-case forms first (each in the case of its first cell), so that only they are
    // sorted, each by its collation key made once.
    struct TEntry
    {
        QString lower;
        QString text;
        QCollatorSortKey key;
    };
    std::vector<TEntry> entries;
    QHash<QString, std::size_t> known;
    // A cell's bytes seen before give nothing new: most cells of a column repeat a few values, and
    // only the first of each is converted and lower-cased.
    std::unordered_set<std::string_view> seenShown;
    // Stored and shown bytes are kept apart because they convert differently: stored text is
    // trimmed, shown text is not, so equal bytes may give different values. Both sets hold views
    // into the cells' texts, which must stay unchanged during the loop.
    std::unordered_set<std::string_view> seenStored;
    for (int row = 0; row < result.GetRecordCount(); ++row) {
        const auto& record = *result.GetRecord(row);
        const auto* field = record.GetField(index);
        const std::string_view raw = field ? std::string_view(field->GetText()) : std::string_view();
        const std::string_view shown = stored ? std::string_view() : texts.DisplayText(record, index);
        if (!(shown.empty() ? seenStored.insert(raw) : seenShown.insert(shown)).second)
            continue;
        // An empty shown text means that the stored one is used, either by the rule above or
        // because the cell shows nothing.
        QString text = shown.empty() ? QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())).trimmed()
                                     : QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
        QString lower = text.toLower();
        // Stored cells "Łódź", " Łódź" and "ŁÓDŹ" differ in bytes and all get this far, but share
        // one lower-case form, so only the first adds an entry.
        if (known.contains(lower))
            continue;
        known.insert(lower, entries.size());
        QCollatorSortKey key = PolishCollator().sortKey(lower);
        entries.push_back({std::move(lower), std::move(text), std::move(key)});
    }
    std::vector<std::size_t> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&entries](std::size_t a, std::size_t b) {
        const int byKey = entries[a].key.compare(entries[b].key);
        // Different texts may have equal keys; the lower-case forms are distinct, so comparing
        // them fixes the order, which std::sort alone would leave open.
        return byKey != 0 ? byKey < 0 : entries[a].lower < entries[b].lower;
    });
    list.reserve(static_cast<qsizetype>(order.size()));
    for (std::size_t i : order)
        list.append(entries[i].text);
    return list;
}

} // namespace Listcontrols
