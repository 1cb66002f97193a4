/*
 * Shows one item of the list as a row: it paints the cells and lays real editors and buttons over
 * them. Bind gives the bar its item, makes the controls the first time, then adds or removes
 * editors column by column, refreshes their values and places them. The control lists are indexed
 * by column, so Reset has to drop them before a changed set of columns is shown; the next Bind
 * with an item builds them again. Button and editor callbacks look up the bound item when they
 * run, so the controls can stay while items change. Painting leaves out the text where an editor
 * is visible, and clicks are passed to the view.
 */
#include "client/listcontrols/smartlist/SmartListBar.h"

#include "client/listcontrols/smartlist/SmartListCellValues.h"
#include "client/listcontrols/smartlist/SmartListEditors.h"
#include "client/listcontrols/smartlist/SmartListView.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace Listcontrols {

TSmartListBar::TSmartListBar(TSmartListView& view) : QWidget(view.viewport()), FView(view)
{
    setAutoFillBackground(false);
    // Qt does not clear the background for an opaque widget, so paintEvent has to fill the whole
    // area it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

// Empty slots hold null, which delete accepts. With the lists cleared, Editor finds nothing and
// the loops over columns do no work until the controls are made again.
void TSmartListBar::Reset()
{
    for (QWidget* editor : FEditors)
        delete editor;
    for (QToolButton* button : FEditButtons)
        delete button;
    for (auto& buttons : FActionButtons) {
        for (QToolButton* button : buttons)
            delete button;
    }
    FEditors.clear();
    FEditButtons.clear();
    FActionButtons.clear();
    FMade = false;
}

// A valid index into the view's images wins over the standard icon; SP_CustomBase means that there
// is no standard icon to fall back on.
QToolButton* TSmartListBar::MakeButton(const QString& name, int image, QStyle::StandardPixmap standard,
                                       const QString& hint)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setAutoRaise(true);
    // Without a focus policy a click does not take the focus away from an open editor.
    button->setFocusPolicy(Qt::NoFocus);
    if (image >= 0 && image < static_cast<int>(FView.ButtonImages.size()))
        button->setIcon(FView.ButtonImages[image]);
    else if (standard != QStyle::SP_CustomBase)
        button->setIcon(style()->standardIcon(standard));
    button->setToolTip(hint);
    // A child added to a parent that is already visible stays hidden until it is shown.
    button->show();
    return button;
}

void TSmartListBar::MakeActionButtons(int column)
{
    auto& buttons = FActionButtons[column];
    if (FView.AllowUp) {
        buttons.push_back(
            MakeButton(QStringLiteral("UpButton"), FView.UpPicture, QStyle::SP_ArrowUp, QString()));
        // The item is read at the click, not captured, so the button acts on the item bound at
        // that moment.
        connect(buttons.back(), &QToolButton::clicked, this, [this] {
            if (FItem)
                FItem->Up();
        });
    }
    if (FView.AllowDown) {
        buttons.push_back(
            MakeButton(QStringLiteral("DownButton"), FView.DownPicture, QStyle::SP_ArrowDown, QString()));
        connect(buttons.back(), &QToolButton::clicked, this, [this] {
            if (FItem)
                FItem->Down();
        });
    }
    if (FView.AllowDelete) {
        buttons.push_back(MakeButton(QStringLiteral("DeleteButton"), FView.DeletePicture,
                                     QStyle::SP_DialogDiscardButton, QString()));
        connect(buttons.back(), &QToolButton::clicked, this, [this] {
            if (FItem)
                FView.AskAndDelete(*FItem);
        });
    }
    for (int i = 0; i < FView.UserActions().Count(); ++i) {
        // The click handler keeps this pointer, so the action has to outlive its button.
        TSmartListUserAction* action = &FView.UserActions().GetItems(i);
        QToolButton* button = MakeButton(QStringLiteral("ActionButton"), action->ImageIndex,
                                         QStyle::SP_CustomBase, action->Hint);
        if (action->ImageIndex < 0)
            button->setText(action->Caption);
        // The caller's buttons go first.
        buttons.insert(buttons.begin() + i, button);
        connect(button, &QToolButton::clicked, this, [this, action] {
            if (FItem && action->OnTrigger)
                action->OnTrigger(FView, *FItem, *action);
        });
    }
}

void TSmartListBar::MakeControls()
{
    const int count = FView.Columns().Count();
    // One slot for each column. Editors and edit buttons start as null and are made in Bind when a
    // cell needs them.
    FEditors.assign(count, nullptr);
    FEditButtons.assign(count, nullptr);
    FActionButtons.assign(count, {});
    for (int c = 0; c < count; ++c) {
        if (FView.Columns().GetColumns(c).DataType() == dtActions)
            MakeActionButtons(c);
    }
    FMade = true;
}

// Needs a bound item; Bind calls it after its null check.
void TSmartListBar::UpdateEditButton(int column)
{
    const TSmartListColumn& settings = FView.Columns().GetColumns(column);
    const TSmartListCell& cell = FItem->GetCell(column);
    const bool wanted = cell.ShowEditButton && settings.DataType() != dtActions;
    // A reference to the slot, so the assignments below change the list itself.
    QToolButton*& button = FEditButtons[column];
    if (!wanted) {
        delete button;
        button = nullptr;
        return;
    }
    if (button)
        return;
    button =
        MakeButton(QStringLiteral("EditButton"), cell.EditButtonPicture, QStyle::SP_CustomBase, QString());
    if (cell.EditButtonPicture < 0 || cell.EditButtonPicture >= static_cast<int>(FView.ButtonImages.size()))
        button->setText(QStringLiteral("..."));
    connect(button, &QToolButton::clicked, this, [this, column] {
        if (!FItem)
            return;
        // A handler set on the view takes the place of the standard edit dialog.
        if (FView.OnEditButton)
            FView.OnEditButton(FView, *FItem, column);
        else
            FView.OpenEditDialog(*FItem, column);
    });
}

// Null hides the bar but keeps its controls for the next item.
void TSmartListBar::Bind(TSmartListItem* item)
{
    FItem = item;
    setVisible(item != nullptr);
    if (!item)
        return;
    // Made for the first item shown, so the view's settings made before the items count.
    if (!FMade)
        MakeControls();
    for (int c = 0; c < static_cast<int>(FEditors.size()); ++c) {
        UpdateEditButton(c);
        // The cell being edited keeps its editor even when the view would not show one there by
        // itself.
        const bool editingHere = FView.FEditingItem == item && FView.FEditingColumn == c;
        const bool wanted = FView.ShowsEditor(*item, c) || editingHere;
        if (wanted && !FEditors[c]) {
            OpenEditor(c);
        } else if (!wanted && FEditors[c]) {
            delete FEditors[c];
            FEditors[c] = nullptr;
        }
        // An editor kept from the previous item still holds that item's value until this call.
        RefreshCell(c);
    }
    // Disabling the bar also disables its editors and buttons, stops its mouse events and makes
    // DrawCell use the disabled text colour.
    setEnabled(item->Enabled());
    // Comes after the loop, since an editor's width depends on whether its cell has an edit
    // button.
    PlaceControls();
    update();
}

QWidget* TSmartListBar::Editor(int column) const
{
    return column >= 0 && column < static_cast<int>(FEditors.size()) ? FEditors[column] : nullptr;
}

// Returns the editor already there or makes one. The result is null without an item, for a column
// out of range, or when no editor can be made for the cell.
QWidget* TSmartListBar::OpenEditor(int column)
{
    if (!FItem || column < 0 || column >= static_cast<int>(FEditors.size()))
        return nullptr;
    if (!FEditors[column]) {
        const TSmartListColumn& settings = FView.Columns().GetColumns(column);
        FEditors[column] = TSmartListEditors::Make(settings, FItem->GetCell(column), this,
                                                   [this, column](const QVariant& value) {
                                                       // Changes made in the editor go straight to the item
                                                       // bound at that time.
                                                       if (FItem)
                                                           FItem->DoValueChanged(value, column);
                                                   });
        if (!FEditors[column])
            return nullptr;
        FEditors[column]->setFont(FView.font());
        FView.WatchEditor(*FEditors[column]);
        RefreshCell(column);
        PlaceControls();
    }
    FEditors[column]->show();
    return FEditors[column];
}

// Closes the editor only where the view does not show one permanently; in the other cells it stays
// and just the repaint happens.
void TSmartListBar::CloseEditor(int column)
{
    QWidget* editor = Editor(column);
    if (editor && (!FItem || !FView.ShowsEditor(*FItem, column))) {
        // The slot is cleared first, so painting no longer counts on the editor. deleteLater keeps
        // the object alive until control is back in the event loop, so a call from one of its own
        // signals can still finish.
        FEditors[column] = nullptr;
        editor->hide();
        editor->deleteLater();
    }
    update();
}

void TSmartListBar::RefreshCell(int column)
{
    QWidget* editor = Editor(column);
    if (editor && FItem) {
        const TSmartListColumn& settings = FView.Columns().GetColumns(column);
        const TSmartListCell& cell = FItem->GetCell(column);
        const QVariant value = FItem->GetValues(column);
        // The third value is fixed to false for editors, while DrawCell passes whether the view is
        // in grid mode, so the two texts can differ.
        const TCellFormat format{settings.DataType(), cell.Digits, false, &settings.Dictionary};
        TSmartListEditors::Show(editor, settings, cell, value,
                                TSmartListCellValues::BuildValueStr(value, format, QLocale()));
    }
    update(CellRect(column));
}

QRect TSmartListBar::CellRect(int column) const
{
    if (column < 0 || column >= FView.Columns().Count())
        return {};
    const TSmartListColumn& settings = FView.Columns().GetColumns(column);
    return QRect(settings.Left(), 0, settings.Width(), height());
}

void TSmartListBar::PlaceControls()
{
    const int button = FView.ButtonSize();
    for (int c = 0; c < static_cast<int>(FEditors.size()); ++c) {
        const QRect cell = CellRect(c);
        const bool withButton = FEditButtons[c] != nullptr;
        if (QWidget* editor = FEditors[c]) {
            if (qobject_cast<QCheckBox*>(editor)) {
                // A check box is a centred square no higher than the cell: with a side of 16 in a
                // cell 80 wide it starts 32 pixels in.
                const int side = std::min(editor->sizeHint().height(), cell.height());
                const int left = cell.left() + std::max(0, (cell.width() - side) / 2);
                editor->setGeometry(left, (cell.height() - side) / 2, side, side);
            } else {
                // One pixel is left free at the right and the bottom for the grid lines. In a cell
                // 100 wide with a button of 20 the editor covers 0 to 78, the button 79 to 98, and
                // the line is drawn at 99.
                const int width = cell.width() - 1 - (withButton ? button : 0);
                editor->setGeometry(cell.left(), 0, std::max(width, 0), cell.height() - 1);
            }
        }
        if (withButton) {
            FEditButtons[c]->setGeometry(cell.right() - button, (cell.height() - button) / 2, button, button);
        }
        const auto& actions = FActionButtons[c];
        if (!actions.empty()) {
            const int n = static_cast<int>(actions.size());
            const TSmartListColumn& settings = FView.Columns().GetColumns(c);
            // Half of the free space centres the buttons and twice that moves them to the right
            // edge. Three buttons of 20 in a cell of 100 leave 40 free: offset 20 centred, 0 left,
            // 40 right.
            int offset = std::max(0, (cell.width() - n * button) / 2);
            if (settings.Alignment() & Qt::AlignLeft)
                offset = 0;
            else if (settings.Alignment() & Qt::AlignRight)
                offset *= 2;
            for (int i = 0; i < n; ++i)
                actions[i]->setGeometry(cell.left() + offset + i * button, 0, button, button);
        }
    }
}

// Adds up the widths until they reach x. With columns of 50 and 30, x = 60 gives column 1 and x =
// 90 gives -1, which the mouse handlers pass on to the view.
int TSmartListBar::CellAt(int x) const
{
    int right = 0;
    for (int c = 0; c < FView.Columns().Count(); ++c) {
        right += FView.Columns().GetColumns(c).Width();
        if (right >= x)
            return c;
    }
    return -1;
}

// Paints in layers: background, selection, text, grid lines. Needs a bound item, which paintEvent
// checks.
void TSmartListBar::DrawCell(QPainter& painter, int column)
{
    const TSmartListColumn& settings = FView.Columns().GetColumns(column);
    const TSmartListCell& cell = FItem->GetCell(column);
    const QRect rect = CellRect(column).adjusted(0, 0, -1, -1);
    const bool grid = FView.NavigationMode() == nmGrid;
    const TSmartListCellPos pos{FItem->Index(), column};
    const bool selected = grid && FView.Items().SelectedCell() == pos;
    const bool editing = FView.FEditingItem == FItem && FView.FEditingColumn == column;
    const int button = FEditButtons[column] ? FView.ButtonSize() : 0;
    const QColor background = cell.Color.isValid() ? cell.Color : palette().color(QPalette::Base);
    painter.fillRect(rect, background);
    QColor textColor = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    // The highlight stops before the edit button and is left out while the cell is being edited.
    if (selected && !editing) {
        painter.fillRect(rect.adjusted(0, 0, -button, 0), palette().color(QPalette::Highlight));
        textColor = palette().color(QPalette::HighlightedText);
    }
    // During an update of the view the values are not read and OnDrawCell is not called; the
    // background and the lines are still drawn.
    if (!FView.UnderUpdate()) {
        const TCellFormat format{settings.DataType(), cell.Digits, grid, &settings.Dictionary};
        const QVariant value = FItem->GetValues(column);
        QString text = TSmartListCellValues::BuildValueStr(value, format, QLocale());
        const bool placeholder = text.isEmpty() && grid && !cell.Placeholder.isEmpty() &&
                                 (settings.DataType() == dtStr || settings.DataType() == dtText);
        bool defaultDraw = true;
        if (FView.OnDrawCell) {
            // Off before the call, so a handler that leaves the flag alone replaces the standard
            // text; it has to turn it on to have the text drawn below.
            defaultDraw = false;
            FView.OnDrawCell(FView, *FItem, column, text, rect, painter, defaultDraw);
        }
        // A visible editor shows the value itself.
        const bool drawsText = !FEditors[column] || !FEditors[column]->isVisible();
        if (defaultDraw && drawsText && settings.DataType() != dtActions) {
            if (placeholder) {
                text = cell.Placeholder;
                textColor = QColor(192, 192, 192);
            }
            const int margin = painter.fontMetrics().horizontalAdvance(u'i');
            // With a margin of 3 and a button of 20, a rect 99 wide leaves 99 - 6 - 21 = 72 for
            // the text.
            const QRect textRect = rect.adjusted(margin, 0, -margin - (button ? button + 1 : 0), 0);
            painter.setPen(textColor);
            // Shortening and drawing use the same mnemonic flag, so an "&" is measured the way it
            // is painted.
            const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, textRect.width(),
                                                                   Qt::TextShowMnemonic);
            painter.drawText(textRect,
                             static_cast<int>(settings.Alignment() | Qt::AlignVCenter) | Qt::TextSingleLine |
                                 Qt::TextShowMnemonic,
                             shown);
        }
    }
    if (FView.GridLines) {
        painter.setPen(palette().color(QPalette::Button).darker(110));
        // The full cell, not the reduced rect, so the lines fall on the pixels kept free. Only the
        // bottom and right edges are drawn; the neighbouring cells supply the others.
        const QRect full = CellRect(column);
        painter.drawLine(full.left(), full.bottom(), full.right(), full.bottom());
        painter.drawLine(full.right(), full.bottom(), full.right(), full.top());
    }
}

void TSmartListBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    if (!FItem)
        return;
    for (int c = 0; c < FView.Columns().Count(); ++c) {
        // Only cells touching the area to repaint are drawn, so RefreshCell can update a single
        // one cheaply.
        if (CellRect(c).intersects(event->rect()))
            DrawCell(painter, c);
    }
}

void TSmartListBar::mousePressEvent(QMouseEvent* event)
{
    if (FItem && event->button() == Qt::LeftButton)
        FView.ClickedCell(*FItem, CellAt(event->position().toPoint().x()), false);
    QWidget::mousePressEvent(event);
}

void TSmartListBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (FItem && event->button() == Qt::LeftButton)
        FView.ClickedCell(*FItem, CellAt(event->position().toPoint().x()), true);
    // Qt's default double-click handler calls mousePressEvent, so the view gets the double click
    // first and then a plain click at the same place.
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace Listcontrols
