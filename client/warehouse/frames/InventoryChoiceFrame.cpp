/*
 * Shows a fixed set of values as a drop-down and translates both ways through the table of
 * functions given at construction. The list's index is the only state: GetValue and SetValue
 * convert it, and ApplyTexts changes the wording only.
 */
#include "client/warehouse/frames/InventoryChoiceFrame.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace Clientwarehouse {

TInventoryChoiceFrame::TInventoryChoiceFrame(const TChoices& choices, QWidget* parent)
    : QWidget(parent), FChoices(choices)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    FList = new QComboBox(this);
    FList->setObjectName(QString::fromLatin1(FChoices.listName));
    // Empty items come first so that the indexes exist before any text is read; ApplyTexts only
    // renames them.
    FList->addItems(QStringList(FChoices.items, QString()));
    FList->setCurrentIndex(0);
    FList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row->addWidget(FList);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(FList);
    // Qt emits activated for a user's pick only, so SetValue never reaches OnChange.
    connect(FList, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange();
    });
    ApplyTexts();
}

int TInventoryChoiceFrame::GetValue() const
{
    return FChoices.valueOfItem(FList->currentIndex());
}

void TInventoryChoiceFrame::SetValue(int value)
{
    if (const int item = FChoices.itemOfValue(value); item >= 0)
        FList->setCurrentIndex(item);
}

void TInventoryChoiceFrame::SetEnabled(bool enabled)
{
    FList->setEnabled(enabled);
    setEnabled(enabled);
}

void TInventoryChoiceFrame::ApplyTexts()
{
    const QStringList texts = Velmocommons::ToQString(Velmocommons::GTL_LngStr(FChoices.section, FChoices.listName))
                                  .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // With fewer texts than items the remaining items keep their old text; surplus texts are
    // ignored.
    for (int item = 0; item < FList->count() && item < texts.size(); ++item)
        FList->setItemText(item, texts[item]);
}

} // namespace Clientwarehouse
