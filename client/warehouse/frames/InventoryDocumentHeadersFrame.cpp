#include "client/warehouse/frames/InventoryDocumentHeadersFrame.h"

#include "client/framework/forms/QtText.h"
#include "client/warehouse/rules/InventoryListRules.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace Clientwarehouse {

TInventoryDocumentHeadersFrame::TInventoryDocumentHeadersFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("InventoryDocumentHeadersFrame"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    FHeaders = new QComboBox(this);
    FHeaders->setObjectName(QStringLiteral("CBInventoryDocumentHeaders"));
    FHeaders->addItems(QStringList(NoteHeadersItems, QString()));
    FHeaders->setCurrentIndex(0);
    FHeaders->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row->addWidget(FHeaders);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(FHeaders);
    ApplyTexts();
}

int TInventoryDocumentHeadersFrame::GetValue() const
{
    return NoteHeadersOfItem(FHeaders->currentIndex());
}

void TInventoryDocumentHeadersFrame::SetValue(int headers)
{
    if (const int item = NoteHeadersItem(headers); item >= 0)
        FHeaders->setCurrentIndex(item);
}

void TInventoryDocumentHeadersFrame::ApplyTexts()
{
    const QStringList texts = Velmocommons::ToQString(
                                  Velmocommons::GTL_LngStr("INVENTORYDOCUMENTHEADERSFRAME", "CBInventoryDocumentHeaders"))
                                  .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int item = 0; item < FHeaders->count() && item < texts.size(); ++item)
        FHeaders->setItemText(item, texts[item]);
}

} // namespace Clientwarehouse
