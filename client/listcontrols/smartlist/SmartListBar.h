#pragma once

#include <QStyle>
#include <QWidget>

#include <vector>

class QToolButton;

// One row of the smart list in view: it paints its item's cells (background, selection, elided
// text with mnemonics, grid lines), holds the editors of the cells that show one and the buttons
// of the actions column, and turns clicks into cell clicks. The view binds it to another item as
// the rows scroll. GUI thread only.
namespace Listcontrols {

class TSmartListView;
class TSmartListItem;

class TSmartListBar : public QWidget
{
    Q_OBJECT

public:
    explicit TSmartListBar(TSmartListView& view);

    TSmartListItem* Item() const { return FItem; }
    // Shows item (none hides the row); editors are made or refreshed for its cells.
    void Bind(TSmartListItem* item);
    // Drops every editor and button, so the next Bind makes them for the current columns.
    void Reset();
    QWidget* Editor(int column) const;
    // The editor of a grid-mode edit, made when missing; shown over the cell.
    QWidget* OpenEditor(int column);
    void CloseEditor(int column);
    void RefreshCell(int column);
    void PlaceControls();
    // The column under x, or -1 past the last column.
    int CellAt(int x) const;
    QRect CellRect(int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void MakeControls();
    void MakeActionButtons(int column);
    void UpdateEditButton(int column);
    QToolButton* MakeButton(const QString& name, int image, QStyle::StandardPixmap standard,
                            const QString& hint);
    void DrawCell(QPainter& painter, int column);

    TSmartListView& FView;
    TSmartListItem* FItem = nullptr;
    bool FMade = false;
    std::vector<QWidget*> FEditors;
    std::vector<QToolButton*> FEditButtons;
    std::vector<std::vector<QToolButton*>> FActionButtons;
};

} // namespace Listcontrols
