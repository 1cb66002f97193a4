/*
 * Paints a row's cells in two steps: a pure rule picks the row's colours from the palette and the
 * row's state, then the delegate fills the cell and lets the standard delegate draw the content
 * over it. The selection flag is removed from the option in between, since the fill already shows
 * the selection.
 */
#include "client/objectwindows/lists/MaterialsRowDelegate.h"

#include "client/render/engine/output/ImageLib.h"

#include <QAbstractItemView>
#include <QPainter>

namespace Velmocommons {

namespace {

// How much darker every other unselected row is, in per cent.
constexpr int OddRowDarkening = 2;

// Only red, green and blue pass through the image library's structure, so the colour that comes
// back is opaque.
QColor Darker(const QColor& colour)
{
    Renderengine::RGBQUAD quad;
    quad.rgbRed = static_cast<std::uint8_t>(colour.red());
    quad.rgbGreen = static_cast<std::uint8_t>(colour.green());
    quad.rgbBlue = static_cast<std::uint8_t>(colour.blue());
    const Renderengine::RGBQUAD darker = Renderengine::ImageLib_DarkenColor(quad, OddRowDarkening);
    return {darker.rgbRed, darker.rgbGreen, darker.rgbBlue};
}

} // namespace

TMaterialsRowColours MaterialsRowColours(const QPalette& palette, bool enabled, bool selected, bool current, int row)
{
    TMaterialsRowColours colours;
    // Disabled is tested before selected, so a disabled row keeps the button colour even when it
    // is selected.
    if (!enabled) {
        colours.background = palette.color(QPalette::Button);
    } else if (selected) {
        colours.background = palette.color(QPalette::Highlight);
    } else {
        colours.background = palette.color(QPalette::Base);
    }
    // Rows 1, 3 and 5 are darkened, rows 0, 2 and 4 are not. This covers disabled rows too, while
    // a selected row keeps its plain background.
    if (!selected && row % 2 == 1) {
        colours.background = Darker(colours.background);
    }
    // For other rows text stays unset, which leaves the choice to the caller.
    if (current) {
        colours.text = QColor(Qt::white);
    }
    return colours;
}

void TMaterialsRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // Rows are compared, not indexes, so each cell of the current row counts as current, not just
    // the one under the cursor.
    const bool current = view != nullptr && view->currentIndex().isValid() && view->currentIndex().row() == index.row();
    const bool enabled = (index.flags() & Qt::ItemIsEnabled) != 0;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const TMaterialsRowColours colours = MaterialsRowColours(option.palette, enabled, selected, current, index.row());
    painter->fillRect(option.rect, colours.background);
    QStyleOptionViewItem cell(option);
    // The background is painted: the style draws only the text, in the row's colour.
    cell.state &= ~QStyle::State_Selected;
    cell.backgroundBrush = Qt::NoBrush;
    // The fallback goes by the original selection state, because the copy no longer has it.
    const QColor text = colours.text.value_or(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // Both roles get the same colour, so the text does not depend on which of them the style
    // picks.
    cell.palette.setColor(QPalette::Text, text);
    cell.palette.setColor(QPalette::HighlightedText, text);
    QStyledItemDelegate::paint(painter, cell, index);
}

} // namespace Velmocommons
