/*
 * Shows a cell's bits as selectable entries and writes the chosen ones back through the item. Item
 * and Column must be set before the dialog runs, since showEvent fills the list from them and
 * Confirm stores through them. With either one missing the list stays empty and OK just closes.
 */
#include "client/listcontrols/smartlist/SmartListMultiSelWnd.h"

#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Listcontrols {

TSmartListMultiSelWnd::TSmartListMultiSelWnd(QWidget* parent)
    : TSmartListEditDialog(parent), FListBox(new QListWidget(this))
{
    FListBox->setObjectName(QStringLiteral("ListBox"));
    FListBox->setSelectionMode(QAbstractItemView::MultiSelection);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BOK"));
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("BCancel"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(FListBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TSmartListMultiSelWnd::Confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSmartListMultiSelWnd::showEvent(QShowEvent* event)
{
    TSmartListEditDialog::showEvent(event);
    // The same dialog can be shown again for another cell, so the entries of the last showing go
    // first.
    FListBox->clear();
    if (!Item || !Column)
        return;
    setWindowTitle(Column->Caption());
    const qint32 value = Item->GetValues(Column->Index()).toInt();
    for (int i = 0; i < Column->Dictionary.Count(); ++i) {
        FListBox->addItem(QString::fromStdString(Column->Dictionary.GetCaptions(i)));
        // With a value of 5, entries with ids 1 and 4 are selected and one with id 2 is not.
        FListBox->item(i)->setSelected((value & Column->Dictionary.GetIds(i)) != 0);
    }
}

void TSmartListMultiSelWnd::Confirm()
{
    if (Item && Column) {
        const int index = Column->Index();
        qint32 sum = 0;
        Item->SetValues(index, sum);
        for (int i = 0; i < FListBox->count() && i < Column->Dictionary.Count(); ++i) {
            if (!FListBox->item(i)->isSelected())
                continue;
            // List row i is dictionary entry i. Selecting ids 1 and 4 stores 0, 1 and 5 in turn.
            sum += Column->Dictionary.GetIds(i);
            Item->SetValues(index, sum);
        }
    }
    accept();
}

} // namespace Listcontrols
