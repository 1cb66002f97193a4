/*
 * Keeps a filter's values and ticks in one dict, which the panel window shows as text and the
 * header window as a funnel icon. A reload either collects the column's values at once or notes
 * their source in m_waiting; the methods that read or change the ticks collect them first. After a
 * change of ticks the dict is rebuilt before ShowChoice reads it. SelectValue and an accepted pick
 * also notify of the change, while reloads, ClearValue and RestoreState stay silent.
 */
#include "client/listcontrols/filters/windows/MultifilterWnd.h"

#include "client/listcontrols/filters/windows/ListMultifilterPickerWnd.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace Listcontrols {

namespace {

// A funnel, hollow while nothing is excluded and filled when something is.
QIcon FunnelIcon(bool excluding)
{
    QPixmap pixmap(9, 9);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel coordinates put the one-pixel outline on pixel centres, which keeps its
    // straight edges sharp at this size.
    const QPolygonF funnel({{0.5, 0.5}, {8.5, 0.5}, {5.5, 4.5}, {5.5, 8.5}, {3.5, 7.5}, {3.5, 4.5}});
    painter.setPen(QPen(excluding ? QColor(0, 0, 160) : QColor(90, 90, 90), 1));
    painter.setBrush(excluding ? QColor(0, 0, 160) : Qt::transparent);
    painter.drawPolygon(funnel);
    return QIcon(pixmap);
}

} // namespace

TMultifilterWndBase::TMultifilterWndBase(QWidget* parent) : TListFilterBaseFrame(parent)
{
    ExclusionTest = true;
}

void TMultifilterWndBase::ReloadValues(const Datacore::TSelectResult& result, std::uint32_t column)
{
    // Only a pointer to the result is kept, so the result must live until the values are
    // collected. A source still waiting from an earlier reload is dropped here, and its values are
    // never read.
    m_waiting = TValueSource{&result, column};
    if (!ValuesMayWait())
        CollectWaitingValues();
    ShowChoice();
}

void TMultifilterWndBase::CollectWaitingValues() const
{
    if (!m_waiting)
        return;
    // The source is copied out because the reset destroys it. With m_waiting empty, later calls
    // return at once and the column is walked once per reload.
    const TValueSource source = *m_waiting;
    m_waiting.reset();
    QStringList values;
    CollectColumnValues(*source.result, source.column, values);
    TakeValues(values);
}

void TMultifilterWndBase::TakeValues(const QStringList& values) const
{
    m_dict.SetValues(values, TickedWhenNew());
    m_dict.Rebuild();
}

const TMultifilterDict& TMultifilterWndBase::Dict() const
{
    CollectWaitingValues();
    return m_dict;
}

void TMultifilterWndBase::SetValues(const QStringList& values)
{
    // A source left waiting would be collected by the next reader and replace the values given
    // here.
    m_waiting.reset();
    TakeValues(values);
    ShowChoice();
}

void TMultifilterWndBase::SelectValue(const QString& value)
{
    // The tick has to land in the values of the latest load, not in those the dict held before it.
    CollectWaitingValues();
    m_dict.Tick(value);
    m_dict.Rebuild();
    ShowChoice();
    NotifyChange();
}

void TMultifilterWndBase::ClearValue()
{
    CollectWaitingValues();
    m_dict.UntickAll();
    m_dict.Rebuild();
    ShowChoice();
}

void TMultifilterWndBase::Pick(QWidget& button)
{
    CollectWaitingValues();
    // The picker works on m_dict itself. On Cancel it returns false, and the filter neither
    // rebuilds nor notifies.
    if (!TListMultifilterPickerWnd::Shared().Run(m_dict, button))
        return;
    m_dict.Rebuild();
    ShowChoice();
    NotifyChange();
}

TListMultifilterWnd::TListMultifilterWnd(QWidget* parent)
    : TMultifilterWndBase(parent), m_description(MakeDescriptionLabel(this)),
      m_values(new QLineEdit(this)), m_select(new QToolButton(this)), m_check(MakeCheckButton(this))
{
    setObjectName(QStringLiteral("ListMultifilterWnd"));
    m_values->setObjectName(QStringLiteral("EValues"));
    m_values->setReadOnly(true);
    UseNavyText(m_values);
    auto palette = m_values->palette();
    // The read-only edit takes the button colour as its background, so it doesn't look like a
    // field to type in.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    m_values->setPalette(palette);
    m_select->setObjectName(QStringLiteral("SBSelect"));
    m_select->setText(QStringLiteral("…"));
    m_select->setFixedSize(22, 22);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);
    layout->addWidget(m_description, 0, 0, 1, 3);
    layout->addWidget(m_values, 1, 0);
    layout->addWidget(m_select, 1, 1);
    layout->addWidget(m_check, 1, 2);
    setFocusProxy(m_select);
    resize(262, 41);

    // The toggle changes no value but decides IsActive, so a click has to be announced as well.
    connect(m_check, &QToolButton::clicked, this, [this] { NotifyChange(); });
    connect(m_select, &QToolButton::clicked, this, [this] { Pick(*m_select); });
}

bool TListMultifilterWnd::IsActive() const
{
    return m_check->isChecked();
}

void TListMultifilterWnd::SetActive(bool active)
{
    // A call from code doesn't emit clicked, the signal the constructor connects, so this notifies
    // nobody.
    m_check->setChecked(active);
}

void TListMultifilterWnd::SetLocked(bool locked)
{
    LockControls({m_description, m_values, m_select, m_check}, locked);
}

QString TListMultifilterWnd::GetDescription() const
{
    return m_description->text();
}

void TListMultifilterWnd::SetDescription(const QString& text)
{
    m_description->setText(text);
}

QString TListMultifilterWnd::Summary() const
{
    // Reads m_dict directly, as this window never lets values wait. With B and D ticked the text
    // is "B ..."; the dots also follow a single ticked value, and a negative index gives an empty
    // text.
    const int first = m_dict.FirstTicked();
    return first < 0 ? QString() : m_dict.Item(first).Caption + QStringLiteral(" ...");
}

void TListMultifilterWnd::ShowChoice()
{
    m_values->setText(Summary());
}

TListHeaderMultifilterWnd::TListHeaderMultifilterWnd(QWidget* parent)
    : TMultifilterWndBase(parent), m_button(new QToolButton(this))
{
    setObjectName(QStringLiteral("ListHeaderMultifilterWnd"));
    m_button->setObjectName(QStringLiteral("SpeedButton"));
    m_button->setAutoRaise(true);
    m_button->setFixedSize(13, 13);
    m_button->setIconSize(QSize(9, 9));
    m_button->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    setFixedSize(13, 13);
    ShowChoice();
    connect(m_button, &QToolButton::clicked, this, [this] { Pick(*m_button); });
}

void TListHeaderMultifilterWnd::RestoreState(const QStringList& values, int rows, bool positive)
{
    // The saved choice is applied to the values of the latest load. Collecting also empties
    // m_waiting, so no later reader refills the dict over the restored ticks.
    CollectWaitingValues();
    m_dict.TickByList(values, rows, positive, true);
    m_dict.Rebuild();
    ShowChoice();
}

void TListHeaderMultifilterWnd::ShowChoice()
{
    // Both icons are drawn on the first call and shared by all header filters.
    static const QIcon excluding = FunnelIcon(true);
    static const QIcon open = FunnelIcon(false);
    m_button->setIcon(IsActive() ? excluding : open);
    m_button->setToolTip(m_descriptionText);
}

} // namespace Listcontrols
