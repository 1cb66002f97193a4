#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"

#include "client/listcontrols/filters/periods/PeriodTexts.h"

#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include <algorithm>

namespace Listcontrols {

namespace {

// The widest caption an entry can have, months and quarters with their year.
int WidestCaption(const QFontMetrics& metrics)
{
    int widest = 0;
    for (int month = 0; month <= 12; ++month)
        widest = std::max(widest, metrics.horizontalAdvance(MonthName(month) + QStringLiteral(" 0000")));
    for (int quarter = 0; quarter <= 4; ++quarter)
        widest = std::max(widest, metrics.horizontalAdvance(QuarterName(quarter) + QStringLiteral(" 0000")));
    return widest;
}

} // namespace

TListMonthFilterWnd::TListMonthFilterWnd(QWidget* parent) : TListMonthFilterWnd(false, parent) {}

TListMonthFilterWnd::TListMonthFilterWnd(bool withQuarters, QWidget* parent)
    : TListFilterBaseFrame(parent), Today([] { return Velmocommons::Now(); }), m_periods(withQuarters),
      m_description(MakeDescriptionLabel(this)), m_combo(new QComboBox(this)), m_check(MakeCheckButton(this))
{
    setObjectName(QStringLiteral("ListMonthFilterWnd"));
    ClosedList = false;
    m_combo->setObjectName(QStringLiteral("CBMonths"));
    m_combo->setMaxVisibleItems(16);
    m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Lists lay the box out before its entries come: it is made wide enough for any of them.
    QStyleOptionComboBox option;
    option.initFrom(m_combo);
    const QSize caption(WidestCaption(m_combo->fontMetrics()), m_combo->fontMetrics().height());
    m_combo->setMinimumWidth(
        m_combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, caption, m_combo).width());
    UseNavyText(m_combo);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);
    layout->addWidget(m_description, 0, 0, 1, 3);
    layout->addWidget(m_combo, 1, 0);
    layout->setColumnStretch(0, 1);
    AddButton(m_check);
    setFocusProxy(m_combo);
    resize(262, 42);

    connect(m_check, &QToolButton::clicked, this, [this] { NotifyChange(); });
    connect(m_combo, &QComboBox::activated, this, &TListMonthFilterWnd::SelectEntry);
}

void TListMonthFilterWnd::AddButton(QToolButton* button)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(button, 1, grid->columnCount());
}

bool TListMonthFilterWnd::IsActive() const
{
    return m_check->isChecked();
}

void TListMonthFilterWnd::SetActive(bool active)
{
    m_check->setChecked(active);
}

QString TListMonthFilterWnd::GetValue(unsigned index) const
{
    return QString::fromStdString(m_periods.Value(index));
}

void TListMonthFilterWnd::SetLocked(bool locked)
{
    LockControls({m_description, m_combo, m_check}, locked);
}

QString TListMonthFilterWnd::GetDescription() const
{
    return m_description->text();
}

void TListMonthFilterWnd::SetDescription(const QString& text)
{
    m_description->setText(text);
}

void TListMonthFilterWnd::ReloadValues(const Datacore::TSelectResult& result, std::uint32_t column)
{
    std::vector<std::string> dates;
    if (m_periods.FromColumn) {
        QStringList values;
        CollectColumnValues(result, column, values);
        for (const auto& value : values)
            dates.push_back(value.toStdString());
    } else {
        dates = m_periods.RangeDates();
    }
    FillValues(dates);
}

void TListMonthFilterWnd::SelectValue(const QString& value)
{
    const auto day = Velmocommons::SqlTextToDate(value.toStdString());
    const int index = day == 0 ? -1 : m_periods.IndexOfDay(day);
    if (index < 0)
        return;
    m_periods.Select(index);
    ShowSelection();
    NotifyChange();
}

void TListMonthFilterWnd::ClearValue()
{
    m_periods.Select(-1);
    ShowSelection();
}

void TListMonthFilterWnd::FillValues(const std::vector<std::string>& dates)
{
    m_periods.Fill(dates, Today());
    ShowEntries();
}

void TListMonthFilterWnd::SetIncludeToday(bool include)
{
    m_periods.IncludeToday = include;
    NotifyChange();
}

void TListMonthFilterWnd::SetIncludeAll(bool include)
{
    m_periods.IncludeAll = include;
    NotifyChange();
}

void TListMonthFilterWnd::SelectCurrent()
{
    const int index = m_periods.IndexOfDay(Today());
    if (index < 0)
        return;
    m_periods.Select(index);
    ShowSelection();
    if (IsActive())
        NotifyChange();
}

void TListMonthFilterWnd::ResetValues()
{
    FillValues({});
}

QString TListMonthFilterWnd::EntryCaption(const TPeriodEntry& entry) const
{
    const bool quarters = m_periods.PeriodType() == ptQuarters;
    QString caption = quarters ? QuarterName(entry.Number) : MonthName(entry.Number);
    if (entry.Number != 0)
        caption += QLatin1Char(' ') + QString::number(entry.Year).rightJustified(4, QLatin1Char('0'));
    return caption;
}

void TListMonthFilterWnd::ShowEntries()
{
    m_updating = true;
    m_combo->clear();
    for (const auto& entry : m_periods.Entries())
        m_combo->addItem(EntryCaption(entry));
    m_updating = false;
    ShowSelection();
}

void TListMonthFilterWnd::ShowSelection()
{
    m_updating = true;
    m_combo->setCurrentIndex(m_periods.Selected() < m_combo->count() ? m_periods.Selected() : -1);
    m_updating = false;
}

void TListMonthFilterWnd::SelectEntry(int index)
{
    m_periods.Select(index);
    ShowSelection();
    if (IsActive())
        NotifyChange();
}

TListPeriodFilterWnd::TListPeriodFilterWnd(QWidget* parent)
    : TListMonthFilterWnd(true, parent), m_periodType(new QToolButton(this))
{
    setObjectName(QStringLiteral("ListPeriodFilterWnd"));
    m_periodType->setObjectName(QStringLiteral("SBPeriodType"));
    m_periodType->setCheckable(true);
    m_periodType->setAutoRaise(true);
    m_periodType->setFixedSize(22, 22);
    // Down: quarters; the picture is a calendar page of four blocks.
    m_periodType->setIcon(QIcon(QStringLiteral(":/listcontrols/period_quarters.png")));
    m_periodType->setIconSize(QSize(16, 16));
    AddButton(m_periodType);
    connect(m_periodType, &QToolButton::clicked, this,
            [this](bool down) { SwitchType(down ? ptQuarters : ptMonths); });
}

void TListPeriodFilterWnd::SetLocked(bool locked)
{
    TListMonthFilterWnd::SetLocked(locked);
    LockControls({m_periodType}, locked);
}

void TListPeriodFilterWnd::SetPeriodType(TPeriodType type)
{
    if (type == m_periods.PeriodType())
        return;
    m_periodType->setChecked(type == ptQuarters);
    SwitchType(type);
}

void TListPeriodFilterWnd::SwitchType(TPeriodType type)
{
    m_periods.SwitchType(type);
    ShowSelection();
    if (OnPeriodTypeChange)
        OnPeriodTypeChange(*this);
}

TListPeriodFilterExWnd::TListPeriodFilterExWnd(QWidget* parent) : TListPeriodFilterWnd(parent)
{
    setObjectName(QStringLiteral("ListPeriodFilterExWnd"));
    CheckButton()->hide();
    CheckButton()->setChecked(true);
}

} // namespace Listcontrols
