/*
 * Paints a report row by hand: background by selection and row parity, then the text shortened to
 * the width that is left. The row height given at construction is both the height sizeHint reports
 * and the left indent of the text, so changing it moves both.
 */
#include "client/jpk/windows/JpkReportRowDelegate.h"

#include "client/framework/forms/QtText.h"
#include "client/jpk/rules/JpkReportRows.h"

#include <QFontMetrics>
#include <QPainter>

namespace Clientjpk {

TJpkReportRowDelegate::TJpkReportRowDelegate(int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent), FRowHeight(rowHeight)
{
}

void TJpkReportRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QColor background = selected ? QColor(0x00, 0x5b, 0xae)
                              : index.row() % 2 == 0 ? QColor(0xff, 0xff, 0xff)
                                                     : QColor(0xf2, 0xf9, 0xff);
    painter->save();
    painter->fillRect(option.rect, background);
    painter->setPen(selected ? QColor(Qt::white) : QColor(0x00, 0x14, 0x26));
    painter->setFont(option.font);
    QRect text = option.rect;
    // Moving the left edge also narrows the rectangle: a row 300 wide with a height of 20 leaves
    // 280 for the text.
    text.setLeft(text.left() + FRowHeight);
    const QFontMetrics metrics(option.font);
    const int width = text.width();
    const std::string line = Velmocommons::ToStdString(index.data().toString());
    // Candidates are measured in the font that draws them, so the cut matches what fits on screen.
    const std::string shown = ElidedAtWord(line, [&](std::string_view piece) {
        return metrics.horizontalAdvance(Velmocommons::ToQString(piece)) <= width;
    });
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Velmocommons::ToQString(shown));
    painter->restore();
}

QSize TJpkReportRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), FRowHeight};
}

} // namespace Clientjpk
