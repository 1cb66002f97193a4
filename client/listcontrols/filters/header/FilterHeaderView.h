#pragma once

#include <QHeaderView>
#include <QMap>

// The horizontal header of a list that carries small widgets (the header filters) over its
// sections: each sits 1 pixel right of its section's left edge, centred in height, and follows the
// section when it is resized or moved and when the list scrolls sideways. The section's caption
// makes room for it. The header does not own the widgets: it hands them back (without parent) when
// it goes. GUI thread only.
namespace Listcontrols {

class TFilterHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit TFilterHeaderView(QWidget* parent = nullptr);
    ~TFilterHeaderView() override;

    // Null takes the section's widget away (it is hidden and loses its parent).
    void SetSectionWidget(int logicalIndex, QWidget* widget);
    QWidget* SectionWidget(int logicalIndex) const { return m_widgets.value(logicalIndex); }
    int SectionWidgetCount() const { return static_cast<int>(m_widgets.size()); }
    // One past the highest section that carries a widget.
    int SectionWidgetLimit() const { return m_widgets.isEmpty() ? 0 : m_widgets.lastKey() + 1; }
    void PlaceWidgets();

    // Where a widget of the size goes over a section of this rectangle.
    static QRect WidgetRect(const QRect& section, const QSize& widget);

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

private:
    void Forget(QObject* widget);

    QMap<int, QWidget*> m_widgets;
};

} // namespace Listcontrols
