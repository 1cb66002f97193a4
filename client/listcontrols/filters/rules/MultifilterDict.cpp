/*
 * Keeps a list of tickable values and carries the ticks over reloads and saved choices. The
 * accepted and excluded lists hold positions in the item list and are derived from the ticks, so
 * they are right only from a Rebuild until the next change. SetValues needs them current, because
 * it reads the previous choice from these lists and not from the ticks.
 */
#include "client/listcontrols/filters/rules/MultifilterDict.h"

#include <QSet>

namespace Listcontrols {

QString TMultifilterDict::CaptionOf(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("(pusty)") : value;
}

void TMultifilterDict::SetValues(const QStringList& values, bool tickedWhenNew)
{
    const std::size_t count = m_items.size();
    const std::size_t accepted = m_accepted.size();
    bool ticked = tickedWhenNew;
    // With 2 of 10 accepted, those two are remembered and new values come in unticked. With 8 of
    // 10 accepted, the two excluded are remembered and new values come in ticked. A tie of 5 and 5
    // goes the second way.
    QSet<QString> keptAccepted;
    QSet<QString> keptExcluded;
    if (count == 0)
        ticked = tickedWhenNew;
    else if (accepted == count)
        ticked = true;
    else if (accepted == 0)
        ticked = false;
    else if (accepted < count - accepted) {
        ticked = false;
        for (auto index : m_accepted)
            keptAccepted.insert(m_items[index].Value.toLower());
    } else {
        ticked = true;
        for (auto index : m_excluded)
            keptExcluded.insert(m_items[index].Value.toLower());
    }
    // The sets above had to be filled first, as the stored positions refer to the old items.
    m_items.clear();
    m_items.reserve(static_cast<std::size_t>(values.size()));
    for (const auto& value : values) {
        bool tick = ticked;
        if (!keptAccepted.isEmpty() && keptAccepted.contains(value.toLower()))
            tick = true;
        if (!keptExcluded.isEmpty())
            tick = !keptExcluded.contains(value.toLower());
        m_items.push_back({value, CaptionOf(value), tick});
    }
}

void TMultifilterDict::TickByList(const QStringList& values, int rows, bool positive, bool tickedByDefault)
{
    const int listed = static_cast<int>(values.size());
    if (rows < listed)
        return;
    // Two listed exclusions out of 10 rows mean 8 were accepted, so unlisted values become ticked.
    // With 5 of 10 they become unticked, since the comparison below is strict.
    const int acceptedWhenSaved = positive ? listed : rows - listed;
    bool byDefault = tickedByDefault;
    if (rows > 0) {
        if (acceptedWhenSaved == rows)
            byDefault = true;
        else if (acceptedWhenSaved == 0)
            byDefault = false;
        else
            byDefault = acceptedWhenSaved > rows - acceptedWhenSaved;
    }
    QSet<QString> saved;
    for (const auto& value : values)
        saved.insert(value.toLower());
    for (auto& item : m_items)
        item.Ticked = saved.contains(item.Value.toLower()) ? positive : byDefault;
}

int TMultifilterDict::Find(const QString& value) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].Value.compare(value, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int TMultifilterDict::FirstTicked() const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].Ticked)
            return static_cast<int>(i);
    }
    return -1;
}

int TMultifilterDict::Tick(const QString& value)
{
    const int found = Find(value);
    if (found >= 0) {
        Item(found).Ticked = true;
        return found;
    }
    m_items.push_back({value, CaptionOf(value), true});
    return Count() - 1;
}

void TMultifilterDict::UntickAll()
{
    for (auto& item : m_items)
        item.Ticked = false;
}

void TMultifilterDict::TickAll()
{
    for (auto& item : m_items)
        item.Ticked = true;
}

void TMultifilterDict::Rebuild()
{
    m_accepted.clear();
    m_excluded.clear();
    for (std::size_t i = 0; i < m_items.size(); ++i)
        (m_items[i].Ticked ? m_accepted : m_excluded).push_back(i);
}

} // namespace Listcontrols
