/*
 * Builds an editor for one column of a smart list and, on a click, writes its value down that
 * column. The editor reports through a callback into FValue, and ApplyChange reads FValue, not the
 * widget. The owner sets ListView and ColumnIndex before BuildEditor; while GetColumn finds no
 * column, nothing is built or written. No signal of the list is connected here, so UpdateState has
 * to be called again after rows are added or change state.
 */
#include "client/objectwindows/objectsframe/ObjectsMassChangeFrame.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/listcontrols/pickers/SmartListDateFrame.h"
#include "client/listcontrols/smartlist/SmartListCellValues.h"
#include "client/listcontrols/smartlist/SmartListEditors.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace Velmocommons {

using namespace Listcontrols;

namespace {

// The value an untouched editor stands for.
QVariant EmptyValueOf(TDataType type)
{
    switch (type) {
    case dtBool:
    case dtCheck:
        return false;
    case dtDate:
    case dtDateTime:
        return 0.0;
    default:
        return QString();
    }
}

} // namespace

// FSpacing is 12 pixels at 96 dpi and grows with the screen: 18 at 144 dpi.
TObjectsMassChangeFrame::TObjectsMassChangeFrame(QWidget* parent)
    : QWidget(parent), FCaption(new QLabel(this)), FChange(new QPushButton(QStringLiteral("Zmień"), this)),
      FSpacing(logicalDpiX() * 12 / 96)
{
    FCaption->setObjectName(QStringLiteral("LCaption"));
    FChange->setObjectName(QStringLiteral("BChange"));
    // In a dialog an auto-default button can be pressed by Enter, which would start a change of
    // the whole column.
    FChange->setAutoDefault(false);
    connect(FChange, &QPushButton::clicked, this, &TObjectsMassChangeFrame::ChangeClicked);
}

TSmartListColumn* TObjectsMassChangeFrame::GetColumn() const
{
    if (ColumnIndex < 0 || !ListView || ColumnIndex >= ListView->Columns().Count())
        return nullptr;
    return &ListView->Columns().GetColumns(ColumnIndex);
}

void TObjectsMassChangeFrame::BuildEditor()
{
    const TSmartListColumn* column = GetColumn();
    if (!column)
        return;
    // The editor belongs to no row, so a bare cell carries the column's edit mode and digits to
    // the factory.
    TSmartListCell cell;
    cell.EditMode = column->EditMode;
    cell.Digits = column->Digits;
    // Set before the editor exists, so a click without typing still writes a value of the column's
    // type.
    FValue = EmptyValueOf(column->DataType());
    FEditor = TSmartListEditors::Make(*column, cell, this, [this](const QVariant& value) { FValue = value; });
    if (!FEditor)
        return;
    FEditor->setFont(ListView->font());
    if (auto* box = qobject_cast<QCheckBox*>(FEditor)) {
        box->setFixedSize(FChange->sizeHint().height(), FChange->sizeHint().height());
    } else if (EditorWidthMode == 1) {
        FEditor->setFixedWidth(column->Width());
    } else if (qobject_cast<TSmartListDateFrame*>(FEditor)) {
        FEditor->setFixedWidth(162 * logicalDpiX() / 96);
    } else if (qobject_cast<TSmartListDateTimeFrame*>(FEditor)) {
        FEditor->setFixedWidth(250 * logicalDpiX() / 96);
    }
    FEditor->setFixedHeight(std::max(FEditor->sizeHint().height(), FChange->sizeHint().height()));
    setTabOrder(FEditor, FChange);
    FEditor->show();
    FCaption->setText(column->Caption() + u':');
    LayoutControls();
    ShowDefaultValue();
    UpdateState();
}

void TObjectsMassChangeFrame::RebuildEditor()
{
    delete FEditor;
    // BuildEditor can return before it makes an editor, and the null checks elsewhere must then
    // not meet the deleted one.
    FEditor = nullptr;
    BuildEditor();
}

void TObjectsMassChangeFrame::LayoutControls()
{
    if (!FEditor)
        return;
    FCaption->adjustSize();
    const int height = std::max(FEditor->height(), FChange->sizeHint().height());
    FCaption->move(0, (height - FCaption->height()) / 2);
    // With a caption 40 wide, spacing 12 and an editor 162 wide, the editor starts at 52 and the
    // button at 52 + 162 + 6 = 220.
    const int editorLeft = FCaption->width() + FSpacing;
    // Equal minimum and maximum mean BuildEditor fixed the width, which is kept; otherwise the
    // hint counts, but at least 80.
    const int editorWidth = FEditor->minimumWidth() > 0 && FEditor->minimumWidth() == FEditor->maximumWidth()
                                ? FEditor->width()
                                : std::max(FEditor->sizeHint().width(), 80);
    FEditor->setGeometry(editorLeft, (height - FEditor->height()) / 2, editorWidth, FEditor->height());
    const int changeLeft = editorLeft + editorWidth + FSpacing / 2;
    FChange->setGeometry(changeLeft, (height - FChange->sizeHint().height()) / 2, FChange->sizeHint().width(),
                         FChange->sizeHint().height());
    setFixedSize(changeLeft + FChange->width(), height);
}

void TObjectsMassChangeFrame::ShowDefaultValue()
{
    const TSmartListColumn* column = GetColumn();
    if (!column || !HasDefault || !FEditor)
        return;
    TSmartListCell cell;
    cell.EditMode = column->EditMode;
    cell.Digits = column->Digits;
    const TCellFormat format{column->DataType(), cell.Digits, false, &column->Dictionary};
    TSmartListEditors::Show(FEditor, *column, cell, DefaultValue,
                            TSmartListCellValues::BuildValueStr(DefaultValue, format, QLocale()));
    // Stored here as well, so a click without typing writes the default that is shown.
    FValue = DefaultValue;
}

void TObjectsMassChangeFrame::UpdateState()
{
    const TSmartListColumn* column = GetColumn();
    const bool editable = column && column->Editable && isEnabled();
    const bool usable = editable && ListView->Items().Count() > 0;
    FCaption->setEnabled(usable);
    if (FEditor)
        FEditor->setEnabled(usable);
    // The button needs an enabled, visible row, while the editor needs only a row. Without a
    // column editable is false, so ListView is not touched.
    FChange->setEnabled(editable && ListView->Items().EnabledAndVisibleCount() > 0);
}

QVariant TObjectsMassChangeFrame::GetEditorValue() const
{
    return GetColumn() ? FValue : QVariant(0);
}

void TObjectsMassChangeFrame::ApplyChange()
{
    const TSmartListColumn* column = GetColumn();
    if (!column)
        return;
    // Read once before the loop, so the rows get one value even if writing a cell has side
    // effects.
    const QVariant value = GetEditorValue();
    for (int i = 0; i < ListView->Items().Count(); ++i) {
        TSmartListItem& item = ListView->Items().GetItems(i);
        if (item.Enabled() && item.Visible() && item.GetCell(ColumnIndex).Editable)
            item.SetValues(ColumnIndex, value);
    }
}

void TObjectsMassChangeFrame::ChangeClicked()
{
    if (ConfirmChange && !Velmocommons::ConfirmMsg(GTL_LngStr("OBJECTSMASSCHANGEFRAME", "ConfirmChange")))
        return;
    ApplyChange();
}

void TObjectsMassChangeFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Controls that UpdateState disabled themselves do not come back with the frame, so their
    // state is worked out again.
    if (event->type() == QEvent::EnabledChange)
        UpdateState();
}

} // namespace Velmocommons
