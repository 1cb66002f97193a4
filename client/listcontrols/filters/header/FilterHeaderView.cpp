/*
 * Keeps small widgets lined up with the sections of a horizontal header. m_widgets maps logical
 * section indexes to widgets, which are children of the viewport while they are placed. Signals
 * and overridden events that can shift a section end in PlaceWidgets, which recomputes all
 * positions from the header's present state. The size and style overrides reserve room beside the
 * caption.
 */
#include "client/listcontrols/filters/header/FilterHeaderView.h"

#include <QEvent>
#include <QPixmap>
#include <QStyleOptionHeader>

namespace Listcontrols {

TFilterHeaderView::TFilterHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("FilterHeaderView"));
    setSectionsClickable(true);
    setHighlightSections(false);
    connect(this, &QHeaderView::sectionResized, this, &TFilterHeaderView::PlaceWidgets);
    connect(this, &QHeaderView::sectionMoved, this, &TFilterHeaderView::PlaceWidgets);
    connect(this, &QHeaderView::sectionCountChanged, this, &TFilterHeaderView::PlaceWidgets);
    connect(this, &QHeaderView::geometriesChanged, this, &TFilterHeaderView::PlaceWidgets);
}

TFilterHeaderView::~TFilterHeaderView()
{
    // Widgets still parented to the viewport would be deleted with it, so they are detached first.
    // Disconnecting keeps a later destruction of a widget from reaching this header.
    for (auto* widget : std::as_const(m_widgets)) {
        disconnect(widget, nullptr, this, nullptr);
        widget->hide();
        widget->setParent(nullptr);
    }
}

void TFilterHeaderView::SetSectionWidget(int logicalIndex, QWidget* widget)
{
    // Putting the same widget back skips the detaching, so it isn't hidden and reparented on the
    // way.
    if (auto* old = m_widgets.take(logicalIndex); old && old != widget) {
        disconnect(old, nullptr, this, nullptr);
        old->hide();
        old->setParent(nullptr);
    }
    if (widget) {
        m_widgets.insert(logicalIndex, widget);
        widget->setParent(viewport());
        // The owner may delete a widget while it is placed; Forget then drops the entry before the
        // dangling pointer is used.
        connect(widget, &QObject::destroyed, this, &TFilterHeaderView::Forget);
    }
    updateGeometries();
    PlaceWidgets();
    viewport()->update();
}

void TFilterHeaderView::Forget(QObject* widget)
{
    // By the time destroyed fires, the widget part of the object is gone, so the pointer is
    // compared and not otherwise used.
    for (auto it = m_widgets.begin(); it != m_widgets.end(); ++it) {
        if (it.value() == widget) {
            m_widgets.erase(it);
            return;
        }
    }
}

QRect TFilterHeaderView::WidgetRect(const QRect& section, const QSize& widget)
{
    // A 22 by 22 widget over a section at left 100, top 0 and height 30 lands at x 101, y 4.
    return {section.left() + 1, section.top() + (section.height() - widget.height()) / 2, widget.width(),
            widget.height()};
}

void TFilterHeaderView::PlaceWidgets()
{
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it) {
        QWidget* widget = it.value();
        const int logical = it.key();
        // A widget may be set for a section the header doesn't have yet; it stays hidden until the
        // count reaches it.
        if (logical >= count() || isSectionHidden(logical)) {
            widget->hide();
            continue;
        }
        const QRect section(sectionViewportPosition(logical), 0, sectionSize(logical), viewport()->height());
        widget->setGeometry(WidgetRect(section, widget->size()));
        // A section 80 pixels wide at position -80 has its right edge at -1, so its widget is
        // hidden; at -79 it still shows.
        widget->setVisible(section.right() >= 0 && section.left() < viewport()->width());
    }
}

void TFilterHeaderView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (const QWidget* widget = m_widgets.value(logicalIndex)) {
        // A blank icon as wide as the widget keeps the caption clear of it.
        QPixmap room(widget->width() + 2, 1);
        room.fill(Qt::transparent);
        option->icon = QIcon(room);
        option->iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QSize TFilterHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (const QWidget* widget = m_widgets.value(logicalIndex))
        size.rwidth() += widget->width() + 4;
    return size;
}

void TFilterHeaderView::updateGeometries()
{
    // The base class goes first, so that the widgets are placed by the updated geometry.
    QHeaderView::updateGeometries();
    PlaceWidgets();
}

void TFilterHeaderView::scrollContentsBy(int dx, int dy)
{
    QHeaderView::scrollContentsBy(dx, dy);
    PlaceWidgets();
}

bool TFilterHeaderView::viewportEvent(QEvent* event)
{
    const bool handled = QHeaderView::viewportEvent(event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        PlaceWidgets();
    return handled;
}

} // namespace Listcontrols
