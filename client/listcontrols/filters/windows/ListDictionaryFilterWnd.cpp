#include "client/listcontrols/filters/windows/ListDictionaryFilterWnd.h"

#include "client/framework/frames/dictionary/DictionaryComboFrame.h"
#include "shared/foundation/numbers/NumUtils.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace Listcontrols {

TListDictionaryFilterWnd::TListDictionaryFilterWnd(QWidget* parent)
    : TListFilterBaseFrame(parent), m_description(MakeDescriptionLabel(this)),
      m_combo(new Velmocommons::TDictionaryComboFrm(this)), m_check(MakeCheckButton(this))
{
    setObjectName(QStringLiteral("ListDictionaryFilterWnd"));
    m_combo->setObjectName(QStringLiteral("DictionaryComboFrame"));
    m_combo->SetDropDownCount(16);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(1);
    layout->addWidget(m_description, 0, 0);
    layout->addWidget(m_check, 0, 1, 2, 1, Qt::AlignTop);
    layout->addWidget(m_combo, 1, 0);
    layout->setRowStretch(2, 1);
    setFocusProxy(m_combo);
    resize(262, 42);

    m_combo->OnChange = [this](Velmocommons::TDictionaryComboFrm&) { ComboChanged(); };
    connect(m_check, &QToolButton::clicked, this, [this] { NotifyChange(); });
}

bool TListDictionaryFilterWnd::IsActive() const
{
    return m_check->isChecked();
}

void TListDictionaryFilterWnd::SetActive(bool active)
{
    m_check->setChecked(active);
}

QString TListDictionaryFilterWnd::GetValue(unsigned) const
{
    if (ByText)
        return QString::fromStdString(m_combo->GetSelectedText());
    return QString::number(m_combo->GetSelectedId());
}

void TListDictionaryFilterWnd::SetLocked(bool locked)
{
    LockControls({m_description, m_combo, m_check}, locked);
}

QString TListDictionaryFilterWnd::GetDescription() const
{
    return m_description->text();
}

void TListDictionaryFilterWnd::SetDescription(const QString& text)
{
    m_description->setVisible(!text.isEmpty());
    m_description->setText(text);
}

void TListDictionaryFilterWnd::SelectValue(const QString& value)
{
    if (ByText)
        m_combo->SelectByText(value.toStdString());
    else
        m_combo->SelectById(static_cast<std::uint32_t>(Velmocommons::TextToInt(value.toStdString())));
}

bool TListDictionaryFilterWnd::GetSorted() const
{
    return m_combo->GetSorted();
}

void TListDictionaryFilterWnd::SetSorted(bool sorted)
{
    m_combo->SetSorted(sorted);
}

int TListDictionaryFilterWnd::GetDropDownCount() const
{
    return m_combo->CBDictionary().maxVisibleItems();
}

void TListDictionaryFilterWnd::SetDropDownCount(int count)
{
    m_combo->SetDropDownCount(count);
}

void TListDictionaryFilterWnd::LoadDictionary(Clientcommons::TObjectStore& store)
{
    Velmocommons::TDictionaryRows& rows = m_combo->Rows();
    rows.IdColumn = IdColumn;
    rows.TextColumn = TextColumn;
    rows.QueryId = QueryId;
    const std::uint32_t chosen = m_combo->GetSelectedId();
    m_combo->LoadItems(store, 0);
    m_combo->SelectById(chosen);
}

void TListDictionaryFilterWnd::ComboChanged()
{
    if (IsActive())
        NotifyChange();
}

} // namespace Listcontrols
