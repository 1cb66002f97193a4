/*
 * Paints shaded bars beside the panels that are shown, measuring them anew on each paint, so
 * nothing about their position is kept here. A resize or a call to UpdateBars merely schedules
 * that paint.
 */
#include "client/framework/panels/ListSidePanel.h"

#include "client/framework/panels/SidePanelBars.h"

#include <QPainter>

namespace Velmocommons {

namespace {

constexpr int PanelWidth = 26;

std::optional<TPanelSpan> SpanOf(const QWidget* panel, const QWidget& side)
{
    if (panel == nullptr) {
        return std::nullopt;
    }
    // Both tops are taken in window coordinates, which compare only while panel and strip share a
    // window: a panel at 76 beside a strip at 10 gives 66.
    const int top =
        panel->mapTo(panel->window(), QPoint(0, 0)).y() - side.mapTo(side.window(), QPoint(0, 0)).y();
    return TPanelSpan{top, panel->height(), panel->isVisible()};
}

} // namespace

TListSidePanel::TListSidePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SidePanel"));
    setFixedWidth(PanelWidth);
}

void TListSidePanel::UpdateBars()
{
    update();
}

void TListSidePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateBars();
}

void TListSidePanel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    const TSideBars bars = SideBarsOf(SpanOf(FilterPanel, *this), SpanOf(ResultFrame, *this),
                                      SpanOf(SearchPanel, *this), height());
    // The last pixel column keeps the button colour: a width of 26 gives bars of 25.
    const int barWidth = width() - 1;
    for (const auto& bar : {bars.filter, bars.search}) {
        if (bar.has_value()) {
            painter.fillRect(QRect(0, bar->top, barWidth, bar->height), QColor(Qt::lightGray));
        }
    }
    if (bars.result.has_value()) {
        const QRect bar(0, bars.result->top, barWidth, bars.result->height);
        painter.fillRect(bar, QColor(Qt::lightGray));
        for (int y : ResultBarSquares(bar.height())) {
            // 25 / 2 - 4 = 8, so a square covers columns 8 to 15.
            painter.fillRect(QRect(barWidth / 2 - 4, bar.top() + y, 8, 8), Qt::white);
        }
    }
}

} // namespace Velmocommons
