#pragma once

#include "shared/foundation/translation/Languages.h"

#include <QFrame>
#include <QMetaType>

class QComboBox;

Q_DECLARE_METATYPE(Velmocommons::TLanguageRecord*)

// A frame holding one combo box of languages, filled from a language registry; each item carries
// its language record (not owned) as its data, so the window-text pass may rename the items in the
// interface language without losing them. Its texts come through the section of the window that
// embeds it. The combo box is its own; tests find it by name (CBLanguage). GUI thread only.
namespace Velmocommons {

class TLanguageFrameBase : public QFrame
{
    Q_OBJECT

public:
    explicit TLanguageFrameBase(QWidget* parent = nullptr);

    // Refills the combo box from the registry.
    virtual void Load() = 0;

    // The code of the selected language; -1 when nothing is selected.
    int Selection() const;
    // Selects the first item of that code; nothing stays selected when none has it.
    void SetSelection(int code);
    // The record of an item; nullptr outside the items.
    TLanguageRecord* Record(int index) const;
    // The record of the selected item; nullptr when nothing is selected.
    TLanguageRecord* SelectedRecord() const;
    // The shown name of an item, which the window texts may have renamed; empty outside the items.
    QString ItemText(int index) const;

    bool Enabled() const;
    void SetEnabled(bool enabled);

protected:
    // Clears the combo box and adds one item per record with the text named by the caller.
    template <typename Text> void Fill(const TLanguageContainer& languages, Text text);

private:
    void AddItem(const QString& text, TLanguageRecord* record);
    void ClearItems();

    QComboBox* FCombo;
};

template <typename Text> void TLanguageFrameBase::Fill(const TLanguageContainer& languages, Text text)
{
    ClearItems();
    for (int i = 0; i < languages.getCount(); ++i) {
        TLanguageRecord* record = languages.getPointer(i);
        AddItem(text(*record), record);
    }
}

} // namespace Velmocommons
