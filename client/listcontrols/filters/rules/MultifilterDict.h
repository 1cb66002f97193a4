#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The values of a multi-value filter: each offered value with its caption and whether it is
// accepted, in the order they were offered, and the accepted and excluded values as of the last
// Rebuild (callers rebuild after every change). Values stay Unicode throughout. Comparisons of
// values ignore case. No Qt Widgets; GUI thread only.
namespace Listcontrols {

struct TMultifilterDictItem
{
    QString Value;
    // The value, or "(pusty)" for an empty one.
    QString Caption;
    bool Ticked = false;
};

class TMultifilterDict
{
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    TMultifilterDictItem& Item(int index) { return m_items[static_cast<std::size_t>(index)]; }
    const TMultifilterDictItem& Item(int index) const { return m_items[static_cast<std::size_t>(index)]; }

    unsigned GetAcceptedCount() const { return static_cast<unsigned>(m_accepted.size()); }
    unsigned GetExcludedCount() const { return static_cast<unsigned>(m_excluded.size()); }
    // index below the count.
    const QString& GetAccepted(unsigned index) const { return m_items[m_accepted[index]].Value; }
    const QString& GetExcluded(unsigned index) const { return m_items[m_excluded[index]].Value; }

    // Replaces the items by the values, carrying the shorter side of the current choice over by
    // value; new values join the longer side (tickedWhenNew when there were no items).
    void SetValues(const QStringList& values, bool tickedWhenNew);
    // Applies a saved choice: rows values were known, the listed ones were accepted (positive) or
    // excluded; unlisted values follow the larger side (tickedByDefault when rows is 0). Nothing
    // when rows is smaller than the number of listed values.
    void TickByList(const QStringList& values, int rows, bool positive, bool tickedByDefault);
    // -1 when no item has the value.
    int Find(const QString& value) const;
    // -1 when nothing is ticked.
    int FirstTicked() const;
    // Ticks the value's item, appending one when there is none; returns its index.
    int Tick(const QString& value);
    void UntickAll();
    void TickAll();
    void Rebuild();

    static QString CaptionOf(const QString& value);

private:
    std::vector<TMultifilterDictItem> m_items;
    std::vector<std::size_t> m_accepted;
    std::vector<std::size_t> m_excluded;
};

} // namespace Listcontrols
