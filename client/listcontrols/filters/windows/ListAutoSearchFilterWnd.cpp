/*
 * Lets the user filter a list by one typed phrase, in an edit box with a caption to its left. An
 * edit is kept in lower case and announced through NotifyChange; GetValue then hands it out after
 * running AdjustValue over a copy. SelectValue stores and announces a value itself, with
 * m_updating holding back the box's own signal. Layout places the caption and the box by hand and
 * runs again after a resize or a new caption.
 */
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"

#include <QLabel>
#include <QLineEdit>

namespace Listcontrols {

TListAutoSearchFilterWnd::TListAutoSearchFilterWnd(QWidget* parent)
    : TListFilterBaseFrame(parent), m_description(MakeDescriptionLabel(this)),
      m_value(new QLineEdit(this))
{
    setObjectName(QStringLiteral("ListAutoSearchFilterWnd"));
    m_value->setObjectName(QStringLiteral("EValue"));
    m_description->setBuddy(m_value);
    MatchText = true;
    ExclusionTest = false;
    ClosedList = false;
    ValueLowerCase = 1;
    setFocusProxy(m_value);
    setMinimumHeight(m_value->sizeHint().height());
    resize(276, 24);
    Layout();
    ApplyOnEnter(*m_value);
    connect(m_value, &QLineEdit::textChanged, this, &TListAutoSearchFilterWnd::ValueEdited);
}

QString TListAutoSearchFilterWnd::GetValue(unsigned index) const
{
    // There is one value, at index 0; other indexes start from an empty string, which still goes
    // through AdjustValue.
    QString value = index == 0 ? m_lowerValue : QString();
    AdjustValue(value);
    return value;
}

void TListAutoSearchFilterWnd::SetLocked(bool locked)
{
    LockControls({m_value, m_description}, locked);
}

QString TListAutoSearchFilterWnd::GetDescription() const
{
    return m_description->text();
}

void TListAutoSearchFilterWnd::SetDescription(const QString& text)
{
    m_description->setText(text);
    Layout();
}

void TListAutoSearchFilterWnd::SelectValue(const QString& value)
{
    // setText emits textChanged before it returns, and ValueEdited would then announce the change
    // a first time. The flag leaves one notice, sent below, which also goes out when the text is
    // unchanged and Qt emits nothing.
    m_updating = true;
    m_value->setText(value);
    m_lowerValue = value.toLower();
    m_updating = false;
    NotifyChange();
}

int TListAutoSearchFilterWnd::Gap() const
{
    // Integer division: 96 dpi gives 10 pixels. The max keeps a reported 0 from becoming a
    // division by zero.
    return 960 / std::max(1, logicalDpiX());
}

QSize TListAutoSearchFilterWnd::WithLabel(int fieldWidth) const
{
    return {m_description->sizeHint().width() + Gap() + fieldWidth, m_value->sizeHint().height()};
}

QSize TListAutoSearchFilterWnd::minimumSizeHint() const
{
    // The letters as wide as digits, with the box's frame and margins its own hint counts.
    const int letters = m_value->fontMetrics().horizontalAdvance(QString(FieldLetters, QLatin1Char('0')));
    // QLineEdit bases its own hint on 17 letters x, so taking their width away leaves the frame
    // and margins.
    const int frame = m_value->sizeHint().width() - m_value->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 17;
    return WithLabel(letters + std::max(frame, 0));
}

QSize TListAutoSearchFilterWnd::sizeHint() const
{
    // WithLabel(0) is the caption and the gap alone. Taking it from the minimum width leaves the
    // field's share, so the hint does not fall below the minimum.
    return WithLabel(std::max(m_value->sizeHint().width(), minimumSizeHint().width() - WithLabel(0).width()));
}

void TListAutoSearchFilterWnd::Layout()
{
    m_description->adjustSize();
    const int gap = Gap();
    const int height = std::max(m_value->sizeHint().height(), this->height());
    m_description->move(0, (height - m_description->height()) / 2);
    const int left = m_description->width() + gap;
    m_value->setGeometry(left, (height - m_value->sizeHint().height()) / 2, std::max(0, width() - left),
                         m_value->sizeHint().height());
}

void TListAutoSearchFilterWnd::resizeEvent(QResizeEvent* event)
{
    TListFilterBaseFrame::resizeEvent(event);
    Layout();
}

void TListAutoSearchFilterWnd::ValueEdited(const QString& text)
{
    if (m_updating)
        return;
    m_lowerValue = text.toLower();
    NotifyChange();
}

} // namespace Listcontrols
