/*
 * Wraps a combo box whose items pair a shown text with a pointer to a language record. Lookups by
 * code go through the records and not the texts, so renamed items are still found. Derived frames
 * fill the box through Fill, which uses AddItem and ClearItems to keep the box itself private.
 */
#include "client/framework/languages/LanguageFrameBase.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace Velmocommons {

TLanguageFrameBase::TLanguageFrameBase(QWidget* parent)
    : QFrame(parent)
    , FCombo(new QComboBox(this))
{
    FCombo->setObjectName(QStringLiteral("CBLanguage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FCombo);
    // Focus given to the frame, by a label's buddy for instance, goes on to the combo box.
    setFocusProxy(FCombo);
}

int TLanguageFrameBase::Selection() const
{
    const TLanguageRecord* record = SelectedRecord();
    return record != nullptr ? record->Code() : -1;
}

void TLanguageFrameBase::SetSelection(int code)
{
    // Clearing first means that a code without a match leaves -1 and not the previous item.
    FCombo->setCurrentIndex(-1);
    for (int i = 0; i < FCombo->count(); ++i) {
        if (Record(i)->Code() == code) {
            FCombo->setCurrentIndex(i);
            return;
        }
    }
}

TLanguageRecord* TLanguageFrameBase::Record(int index) const
{
    // An empty selection arrives here as index -1, which is how SelectedRecord comes to return
    // nullptr and Selection -1.
    if (index < 0 || index >= FCombo->count()) {
        return nullptr;
    }
    return FCombo->itemData(index).value<TLanguageRecord*>();
}

TLanguageRecord* TLanguageFrameBase::SelectedRecord() const
{
    return Record(FCombo->currentIndex());
}

QString TLanguageFrameBase::ItemText(int index) const
{
    return FCombo->itemText(index);
}

bool TLanguageFrameBase::Enabled() const
{
    return FCombo->isEnabled();
}

void TLanguageFrameBase::SetEnabled(bool enabled)
{
    FCombo->setEnabled(enabled);
}

void TLanguageFrameBase::AddItem(const QString& text, TLanguageRecord* record)
{
    FCombo->addItem(text, QVariant::fromValue(record));
}

void TLanguageFrameBase::ClearItems()
{
    FCombo->clear();
}

} // namespace Velmocommons
