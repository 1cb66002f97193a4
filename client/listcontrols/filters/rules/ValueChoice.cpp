/*
 * Tracks the chosen item and the entered text. Choosing goes through Select, which also overwrites
 * the entered text with the item's.
 */
#include "client/listcontrols/filters/rules/ValueChoice.h"

namespace Listcontrols {

void TValueChoice::Select(int index)
{
    m_selected = index >= 0 && index < m_items.size() ? index : -1;
    m_entered = m_selected >= 0 ? m_items[m_selected] : QString();
}

bool TValueChoice::SetValues(const QStringList& values, bool active)
{
    const int remembered = m_selected;
    // Kept as text because the position means nothing in the new list.
    const QString rememberedText = remembered >= 0 ? m_items[remembered] : QString();
    m_items = values;
    m_selected = -1;
    if (remembered >= 0 && active) {
        SelectValue(rememberedText);
        return true;
    }
    // In text-entry mode nothing is chosen here, since Select would overwrite the typed phrase.
    if (!m_items.isEmpty() && !m_textEntry)
        Select(0);
    return false;
}

void TValueChoice::SelectValue(const QString& text)
{
    int index = m_items.indexOf(text);
    if (index < 0) {
        m_items.append(text);
        index = static_cast<int>(m_items.size()) - 1;
    }
    Select(index);
}

QString TValueChoice::Value() const
{
    if (m_textEntry)
        return m_entered;
    return m_selected >= 0 ? m_items[m_selected] : QString();
}

} // namespace Listcontrols
