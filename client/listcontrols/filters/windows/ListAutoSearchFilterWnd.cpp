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
    m_updating = true;
    m_value->setText(value);
    m_lowerValue = value.toLower();
    m_updating = false;
    NotifyChange();
}

void TListAutoSearchFilterWnd::Layout()
{
    m_description->adjustSize();
    const int gap = 960 / std::max(1, logicalDpiX());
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
