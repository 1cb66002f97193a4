#include "client/documents/invoicemode/InvoiceModeCharts.h"

#include <QPainter>

#include <array>

namespace Clientdocuments {

namespace {

struct TChartColumns
{
    std::string_view name;
    // The item columns from the left: net price, VAT rate, gross price, value; which are used.
    std::array<bool, 3> prices;
    // The value summed per row: true net, false gross.
    bool netValue;
};

constexpr TChartColumns Charts[] = {
    {"NETINVOICECHART", {true, true, false}, true},
    {"GROSSINVOICECHART", {false, true, true}, false},
    {"MIXEDINVOICECHART", {true, true, true}, false},
};

} // namespace

QPixmap InvoiceModeChart(std::string_view resourceName, QSize size, qreal devicePixelRatio)
{
    const TChartColumns* chart = nullptr;
    for (const TChartColumns& candidate : Charts) {
        if (candidate.name == resourceName)
            chart = &candidate;
    }
    if (chart == nullptr)
        return {};
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const QColor ink(90, 90, 90);
    const QColor mark(255, 128, 0);
    // The page: a title bar, the parties, the item table, the totals.
    painter.setPen(QPen(ink, 1));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRect(QRectF(w * 0.30, h * 0.06, w * 0.40, h * 0.07));
    painter.setBrush(QColor(245, 245, 245));
    painter.drawRect(QRectF(w * 0.06, h * 0.18, w * 0.38, h * 0.14));
    painter.drawRect(QRectF(w * 0.56, h * 0.18, w * 0.38, h * 0.14));
    const qreal left = w * 0.06;
    const qreal top = h * 0.40;
    const qreal tableWidth = w * 0.88;
    const qreal rowHeight = h * 0.08;
    constexpr int Columns = 5;
    const qreal columnWidth = tableWidth / Columns;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Column 0 the name, 1-3 net price, rate, gross price, 4 the value.
            bool used = column == 0 || column == 4;
            if (column >= 1 && column <= 3)
                used = chart->prices[static_cast<std::size_t>(column - 1)];
            const bool marked = used && column >= 1;
            painter.setBrush(row == 0 ? QColor(225, 225, 225) : (used ? Qt::white : QColor(240, 240, 240)));
            painter.setPen(QPen(marked && row > 0 ? mark : ink, 1));
            painter.drawRect(QRectF(left + column * columnWidth, top + row * rowHeight, columnWidth, rowHeight));
        }
    }
    // The totals: summed by rate from net values, or from gross values.
    const qreal totalsTop = top + 4 * rowHeight + h * 0.05;
    painter.setPen(QPen(mark, 2));
    painter.setBrush(Qt::NoBrush);
    const qreal totalsLeft = chart->netValue ? left + columnWidth * 2 : left + columnWidth * 3;
    painter.drawRect(QRectF(totalsLeft, totalsTop, left + tableWidth - totalsLeft, rowHeight * 1.5));
    painter.setPen(QPen(ink, 1));
    for (int line = 0; line < 3; ++line) {
        const qreal y = totalsTop + rowHeight * 0.4 + line * rowHeight * 0.35;
        painter.drawLine(QPointF(totalsLeft + 4, y), QPointF(left + tableWidth - 4, y));
    }
    return pixmap;
}

} // namespace Clientdocuments
