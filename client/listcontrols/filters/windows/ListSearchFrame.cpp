/*
 * Lays out the search panel and drives the bound engine along one path: the buttons and Enter lead
 * to Run, which calls the engine, keeps its answer in Found, warns when nothing was found and
 * updates Find next. GetPhrase and GetColumn supply the phrase and the column through the
 * TSearchQuery interface. The column list lives twice, in m_columns and in the combo, and both
 * must keep the same order because the combo's index is used to look up m_columns.
 */
#include "client/listcontrols/filters/windows/ListSearchFrame.h"

#include "client/listcontrols/filters/rules/FilterTexts.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/windows/WaitCursor.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace Listcontrols {

namespace {

constexpr std::string_view SearchSection = "LISTSEARCHFRAME";

} // namespace

TListSearchFrame::TListSearchFrame(QWidget* parent)
    : QFrame(parent), m_columnLabel(new QLabel(FilterText(SearchSection, "LColumn", "Szukaj w:"), this)),
      m_column(new QComboBox(this)), m_phraseLabel(new QLabel(FilterText(SearchSection, "LPhrase", "Fraza:"), this)),
      m_phrase(new QLineEdit(this)), m_find(new QToolButton(this)), m_next(new QToolButton(this))
{
    setObjectName(QStringLiteral("ListSearchFrame"));
    m_column->setObjectName(QStringLiteral("CBColumn"));
    m_column->setMaxVisibleItems(16);
    // The chosen column's caption shows whole, also where the panel is short of room.
    m_column->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_phrase->setObjectName(QStringLiteral("EPhrase"));
    m_find->setObjectName(QStringLiteral("BFind"));
    m_find->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_next->setObjectName(QStringLiteral("BNext"));
    m_next->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    m_columnLabel->setBuddy(m_column);
    m_phraseLabel->setBuddy(m_phrase);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    layout->addWidget(m_columnLabel, 0, 0);
    layout->addWidget(m_phraseLabel, 0, 1);
    layout->addWidget(m_column, 1, 0);
    layout->addWidget(m_phrase, 1, 1);
    layout->addWidget(m_find, 1, 2);
    layout->addWidget(m_next, 1, 3);
    layout->setColumnStretch(1, 1);
    setTabOrder(m_column, m_phrase);
    setTabOrder(m_phrase, m_find);
    setTabOrder(m_find, m_next);
    resize(438, 42);

    // The phrase edit's key presses pass through eventFilter first, which makes Enter there work
    // like the Find button.
    m_phrase->installEventFilter(this);
    connect(m_find, &QToolButton::clicked, this, &TListSearchFrame::Find);
    connect(m_next, &QToolButton::clicked, this, &TListSearchFrame::FindNext);
    // Found starts false, so the panel opens with Find next disabled.
    UpdateButtons();
}

bool TListSearchFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_phrase && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Find();
            // The key ends here. Passed on, the line edit would leave it unhandled and it could
            // press the default button of a surrounding dialog.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

QString TListSearchFrame::GetPhrase() const
{
    QString phrase = m_phrase->text();
    // The hook changes a copy, so the edit keeps what the user typed. It takes a non-const sender,
    // hence the cast in this const method.
    if (OnAdjustPhrase)
        OnAdjustPhrase(const_cast<TListSearchFrame&>(*this), phrase);
    return phrase;
}

std::uint32_t TListSearchFrame::GetColumn() const
{
    const int index = m_column->currentIndex();
    // Returns 0 for no column, as with an empty combo, whose index is -1.
    return index >= 0 && index < static_cast<int>(m_columns.size()) ? m_columns[index].Id : 0;
}

void TListSearchFrame::UpdateButtons()
{
    m_next->setEnabled(Found);
}

void TListSearchFrame::Run(bool first)
{
    // Without an engine a click changes nothing: Found and the button keep their state and no
    // message appears.
    if (!Search)
        return;
    {
        // The inner block destroys the wait cursor object before the warning below opens.
        Velmocommons::TWaitCursor wait;
        Found = first ? Search->FindFirst() : Search->FindNext();
    }
    if (!Found) {
        Velmocommons::WarnMsg(first ? FilterText(SearchSection, "ErrorNoRecordsFound",
                                                 "Nie znaleziono pasującego rekordu.")
                                          .toStdString()
                                    : FilterText(SearchSection, "ErrorNoMoreRecords",
                                                 "Nie znaleziono więcej pasujących rekordów.")
                                          .toStdString());
    }
    UpdateButtons();
}

void TListSearchFrame::Find()
{
    Run(true);
}

void TListSearchFrame::FindNext()
{
    Run(false);
}

void TListSearchFrame::AddColumn(std::uint32_t id, const QString& caption)
{
    // Row i of the combo belongs to m_columns[i]. The entry goes in first because adding to an
    // empty combo already makes that row current, and GetColumn must find it then.
    m_columns.push_back({id, caption});
    m_column->addItem(caption);
    if (m_column->currentIndex() < 0)
        m_column->setCurrentIndex(0);
}

bool TListSearchFrame::HasColumn(std::uint32_t id) const
{
    return std::any_of(m_columns.begin(), m_columns.end(),
                       [id](const TSearchColumn& column) { return column.Id == id; });
}

void TListSearchFrame::Reset()
{
    Found = false;
    UpdateButtons();
}

void TListSearchFrame::LoadColumns(const Datacore::TSelectResult& result,
                                   const std::set<std::uint32_t>& hiddenColumns)
{
    // Must be read before the lists are cleared, as the id is looked up through both of them.
    const std::uint32_t chosen = GetColumn();
    m_columns.clear();
    m_column->clear();
    for (const auto& column : SearchableColumns(result, hiddenColumns))
        AddColumn(column.Id, column.Caption);
    // With 7 chosen and columns 5, 9, 7 offered now, the index moves to 2. If 7 is gone, the
    // choice stays on the first column; a chosen id of 0 means there was nothing to restore.
    for (std::size_t i = 0; chosen != 0 && i < m_columns.size(); ++i) {
        if (m_columns[i].Id == chosen)
            m_column->setCurrentIndex(static_cast<int>(i));
    }
}

} // namespace Listcontrols
