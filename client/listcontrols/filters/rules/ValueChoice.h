#pragma once

#include <QString>
#include <QStringList>

// What the value filter's drop-down holds and shows: the offered values, the chosen one, or in
// text-entry mode the typed phrase. A value that a reload no longer offers stays chosen by being
// appended. No Qt Widgets; GUI thread only.
namespace Listcontrols {

class TValueChoice
{
public:
    const QStringList& Items() const { return m_items; }
    // -1 when nothing is chosen.
    int Selected() const { return m_selected; }
    bool IsTextEntry() const { return m_textEntry; }
    const QString& EnteredText() const { return m_entered; }

    void SetTextEntry(bool on) { m_textEntry = on; }
    void SetEnteredText(const QString& text) { m_entered = text; }
    // -1 or out of range: none (a typed phrase goes too).
    void Select(int index);

    // Replaces the offered values. An active filter's choice survives (re-chosen by its text,
    // appended when missing), true then; otherwise a list-mode filter chooses the first value.
    bool SetValues(const QStringList& values, bool active);
    // Chooses the first value equal to text (case-sensitive), appending it when none is.
    void SelectValue(const QString& text);
    // The phrase in text-entry mode, else the chosen value or an empty text.
    QString Value() const;

private:
    QStringList m_items;
    int m_selected = -1;
    bool m_textEntry = false;
    QString m_entered;
};

} // namespace Listcontrols
