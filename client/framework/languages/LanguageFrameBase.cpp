#include "client/framework/languages/LanguageFrameBase.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace Velmocommons {

TLanguageFrameBase::TLanguageFrameBase(QWidget* parent)
    : QFrame(parent)
    , CBLanguage(new QComboBox(this))
{
    CBLanguage->setObjectName(QStringLiteral("CBLanguage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBLanguage);
    setFocusProxy(CBLanguage);
}

int TLanguageFrameBase::Selection() const
{
    const TLanguageRecord* record = Record(CBLanguage->currentIndex());
    return record != nullptr ? record->Code() : -1;
}

void TLanguageFrameBase::SetSelection(int code)
{
    CBLanguage->setCurrentIndex(-1);
    for (int i = 0; i < CBLanguage->count(); ++i) {
        if (Record(i)->Code() == code) {
            CBLanguage->setCurrentIndex(i);
            return;
        }
    }
}

TLanguageRecord* TLanguageFrameBase::Record(int index) const
{
    if (index < 0 || index >= CBLanguage->count()) {
        return nullptr;
    }
    return CBLanguage->itemData(index).value<TLanguageRecord*>();
}

bool TLanguageFrameBase::Enabled() const
{
    return CBLanguage->isEnabled();
}

void TLanguageFrameBase::SetEnabled(bool enabled)
{
    CBLanguage->setEnabled(enabled);
}

void TLanguageFrameBase::AddItem(const QString& text, TLanguageRecord* record)
{
    CBLanguage->addItem(text, QVariant::fromValue(record));
}

void TLanguageFrameBase::ClearItems()
{
    CBLanguage->clear();
}

} // namespace Velmocommons
