#include "client/listcontrols/filters/windows/ListFilterWnd.h"

#include "client/listcontrols/filters/rules/FilterText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>

namespace Listcontrols {

TListFilterWnd::TListFilterWnd(QWidget* parent)
    : TListFilterBaseFrame(parent), m_description(MakeDescriptionLabel(this)),
      m_combo(new QComboBox(this)), m_check(MakeCheckButton(this))
{
    setObjectName(QStringLiteral("ListFilterWnd"));
    m_combo->setObjectName(QStringLiteral("CBDictionary"));
    m_combo->setMaxVisibleItems(16);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    UseNavyText(m_combo);
    m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);
    layout->addWidget(m_description, 0, 0);
    layout->addWidget(m_check, 0, 1, 2, 1, Qt::AlignTop);
    layout->addWidget(m_combo, 1, 0);
    setFocusProxy(m_combo);
    ApplyOnEnter(*m_combo);
    resize(262, 44);

    connect(m_check, &QToolButton::clicked, this, [this] { NotifyChange(); });
    connect(m_combo, &QComboBox::activated, this, &TListFilterWnd::ComboActivated);
    connect(m_combo, &QComboBox::editTextChanged, this, &TListFilterWnd::ComboTextEdited);
}

bool TListFilterWnd::IsActive() const
{
    return m_check->isChecked();
}

void TListFilterWnd::SetActive(bool active)
{
    m_check->setChecked(active);
}

QString TListFilterWnd::GetValue(unsigned index) const
{
    QString value = index == 0 ? m_choice.Value() : QString();
    AdjustValue(value);
    return value;
}

void TListFilterWnd::SetLocked(bool locked)
{
    LockControls({m_description, m_combo, m_check}, locked);
}

QString TListFilterWnd::GetDescription() const
{
    return m_description->text();
}

void TListFilterWnd::SetDescription(const QString& text)
{
    m_description->setText(text);
}

void TListFilterWnd::ReloadValues(const Datacore::TSelectResult& result, std::uint32_t column)
{
    QStringList values;
    CollectColumnValues(result, column, values);
    SetValues(values);
}

void TListFilterWnd::SetValues(const QStringList& values)
{
    m_choice.SetValues(values, IsActive());
    ShowChoice();
}

void TListFilterWnd::SelectValue(const QString& value)
{
    m_choice.SelectValue(value);
    ShowChoice();
    NotifyChange();
}

void TListFilterWnd::ClearValue()
{
    m_choice.Select(-1);
    ShowChoice();
}

void TListFilterWnd::SetTextEntry(bool on)
{
    m_choice.SetTextEntry(on);
    MatchText = on;
    ClosedList = !on;
    m_updating = true;
    m_combo->setEditable(on);
    m_updating = false;
    if (on) {
        setFocusProxy(m_combo->lineEdit());
        ApplyOnEnter(*m_combo->lineEdit());
    }
    ShowChoice();
}

void TListFilterWnd::ApplyTyped()
{
    std::u32string typed;
    LowerInto(typed, QStringView(m_choice.Value()));
    m_check->setChecked(!m_choice.IsTextEntry() || !IsBlank(typed));
    NotifyChange();
}

void TListFilterWnd::ShowChoice()
{
    m_updating = true;
    m_combo->clear();
    m_combo->addItems(m_choice.Items());
    m_combo->setCurrentIndex(m_choice.Selected());
    if (m_choice.IsTextEntry())
        m_combo->setEditText(m_choice.EnteredText());
    m_updating = false;
}

void TListFilterWnd::ComboActivated(int index)
{
    m_choice.Select(index);
    if (IsActive())
        NotifyChange();
}

void TListFilterWnd::ComboTextEdited(const QString& text)
{
    if (m_updating || !m_choice.IsTextEntry())
        return;
    m_choice.SetEnteredText(text);
    if (IsActive())
        NotifyChange();
}

} // namespace Listcontrols
