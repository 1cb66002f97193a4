/*
 * Builds the period tree, whose nodes carry their kind and their first and last day as item data,
 * and reads the filter's two values back from the current node. ReloadValues and ResetYears set
 * m_years and call BuildTree, which creates the whole tree once and afterwards only removes and
 * adds year nodes, so a choice on a remaining node survives. While the code itself moves the
 * selection, m_updating silences SelectionChanged. ClearTree drops the nodes, and the next
 * BuildTree starts anew.
 */
#include "client/listcontrols/filters/windows/PanelPeriodFilterWnd.h"

#include "client/listcontrols/filters/periods/PeriodTexts.h"
#include "client/listcontrols/filters/periods/PeriodYears.h"
#include "client/listcontrols/filters/rules/ListFilter.h"

#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Listcontrols {

namespace {


// The item data roles of a node, all in column 0: its TPeriodKind as an int and the two ends of
// its range as date numbers.
constexpr int KindRole = Qt::UserRole;
constexpr int FromRole = Qt::UserRole + 1;
constexpr int ToRole = Qt::UserRole + 2;

struct TSpecialNode
{
    TPeriodKind kind;
    std::string_view key;
    std::string_view polish;
};

// In the order the branch shows them.
constexpr TSpecialNode SpecialNodes[] = {
    {pkPastYear, "PastYear", "Poprzedni rok"},
    {pkPastQuarter, "PastQuarter", "Poprzedni kwartał"},
    {pkPastMonth, "PastMonth", "Poprzedni miesiąc"},
    {pkPastWeek, "PastWeek", "Poprzedni tydzień"},
    {pkCurrentYear, "CurrentYear", "Bieżący rok"},
    {pkCurrentQuarter, "CurrentQuarter", "Bieżący kwartał"},
    {pkCurrentMonth, "CurrentMonth", "Bieżący miesiąc"},
    {pkCurrentWeek, "CurrentWeek", "Bieżący tydzień"},
    {pkYesterday, "Yesterday", "Wczoraj"},
    {pkToday, "Today", "Dzisiaj"},
};

int YearOfNode(const QTreeWidgetItem* node)
{
    // The year comes from the stored first day, not from the caption: a node starting on 1 January
    // 2024 gives 2024.
    return Velmocommons::DecodeDate(node->data(0, FromRole).toDouble()).year;
}

} // namespace

TPanelPeriodFilterWnd::TPanelPeriodFilterWnd(QWidget* parent)
    : TListFilterBaseFrame(parent), Today([] { return Velmocommons::Now(); }), m_tree(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("PanelPeriodFilterWnd"));
    m_tree->setObjectName(QStringLiteral("TreeView"));
    m_tree->setHeaderHidden(true);
    m_tree->setIndentation(19);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setFont(QFont(QStringLiteral("Arial")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    setFocusProxy(m_tree);
    // Fires for the user's choices and for the code's own alike; SelectionChanged tells them apart
    // by m_updating.
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &TPanelPeriodFilterWnd::SelectionChanged);
}

bool TPanelPeriodFilterWnd::IsActive() const
{
    if (m_tree->topLevelItemCount() == 0)
        return false;
    // Compares nodes, not ranges: the roots Year and Special count as on, although they carry the
    // range of All.
    return m_tree->currentItem() != m_allNode;
}

void TPanelPeriodFilterWnd::SetActive(bool active)
{
    m_updating = true;
    // Before the first BuildTree both nodes are null and SelectNode does nothing.
    SelectNode(active ? m_todayNode : m_allNode);
    m_updating = false;
}

QString TPanelPeriodFilterWnd::GetValue(unsigned index) const
{
    const auto* node = m_tree->currentItem();
    // A node can be current without being selected, and then there is no value. For May 2024 index
    // 0 gives 1 May and index 1 gives 31 May; a higher index gives an empty text.
    if (!node || !node->isSelected() || index > 1)
        return {};
    return QString::fromStdString(Velmocommons::DateToSqlText(node->data(0, index == 0 ? FromRole : ToRole).toDouble()));
}

void TPanelPeriodFilterWnd::ReloadValues(const Datacore::TSelectResult& result, std::uint32_t column)
{
    const int currentYear = Velmocommons::DecodeDate(Today()).year;
    if (FromColumn) {
        QStringList values;
        CollectColumnValues(result, column, values);
        // Without a bound column the years and the tree stay as they are.
        if (!ColumnFilter || ColumnFilter->ColumnIndex < 0)
            return;
        std::vector<std::string> dates;
        for (const auto& value : values)
            dates.push_back(value.toStdString());
        m_years = YearsOfDates(dates, currentYear);
    } else {
        m_years = YearsOfRange(RangeFrom, RangeTo, currentYear);
    }
    BuildTree();
}

QTreeWidgetItem* TPanelPeriodFilterWnd::AddNode(QTreeWidgetItem* parent, const QString& text, TPeriodKind kind,
                                                const TPeriodRange& range)
{
    // Either constructor appends the node at the end and hands it to the tree, which deletes it
    // with its parent or on clear().
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    node->setText(0, text);
    node->setData(0, KindRole, static_cast<int>(kind));
    node->setData(0, FromRole, range.From);
    node->setData(0, ToRole, range.To);
    return node;
}

QTreeWidgetItem* TPanelPeriodFilterWnd::AddYearNode(QTreeWidgetItem* parent, int year)
{
    auto* node = AddNode(parent, QString::number(year), pkYear, YearRange(year));
    // Twelve months come first, then four quarters, so a year node has sixteen children.
    // SelectKind relies on this order when it looks for the last node of a kind.
    for (int month = 1; month <= 12; ++month)
        AddNode(node, MonthName(month), pkMonth, MonthRange(year, month));
    for (int quarter = 1; quarter <= 4; ++quarter)
        AddNode(node, QuarterName(quarter), pkQuarter,
                QuarterRange(year, quarter));
    return node;
}

void TPanelPeriodFilterWnd::BuildTree()
{
    m_updating = true;
    const int currentYear = Velmocommons::DecodeDate(Today()).year;
    // The first build creates everything; m_treeBuilt and the three node pointers change together,
    // here and in ClearTree.
    if (!m_treeBuilt) {
        m_treeBuilt = true;
        m_allNode = AddNode(nullptr, PeriodText("All", "Wszystkie"), pkAll, AllRange());
        // A new tree starts with All chosen, which m_updating keeps from being announced.
        SelectNode(m_allNode);
        m_yearNode = AddNode(nullptr, PeriodText("Year", "Rok"), pkAll, AllRange());
        QTreeWidgetItem* current = nullptr;
        for (int year : m_years) {
            auto* node = AddYearNode(m_yearNode, year);
            if (year == currentYear)
                current = node;
        }
        m_yearNode->setExpanded(true);
        if (current)
            current->setExpanded(true);
        auto* special = AddNode(nullptr, PeriodText("Special", "Specjalne"), pkAll, AllRange());
        for (const auto& entry : SpecialNodes) {
            auto* node = AddNode(special, PeriodText(entry.key, entry.polish), entry.kind,
                                 RelativePeriod(entry.kind, Today()));
            // Remembered for SetActive(true), which chooses this node.
            if (entry.kind == pkToday)
                m_todayNode = node;
        }
        special->setExpanded(true);
    } else {
        // Goes backwards because taking a child shifts the ones after it. takeChild only detaches
        // the node, so it is deleted here, months and quarters included. With 2022 to 2024 shown
        // and 2023 to 2025 wanted, 2022 goes, 2025 is added below, and the other two keep their
        // selection and expansion.
        for (int i = m_yearNode->childCount() - 1; i >= 0; --i) {
            if (std::find(m_years.begin(), m_years.end(), YearOfNode(m_yearNode->child(i))) == m_years.end())
                delete m_yearNode->takeChild(i);
        }
        for (int year : m_years) {
            bool present = false;
            for (int i = 0; i < m_yearNode->childCount(); ++i)
                present = present || YearOfNode(m_yearNode->child(i)) == year;
            if (!present)
                AddYearNode(m_yearNode, year);
        }
    }
    // Added years were appended at the end. The sort compares captions as text, which for
    // four-digit years is also their numeric order.
    m_yearNode->sortChildren(0, Qt::AscendingOrder);
    m_updating = false;
}

TPeriodKind TPanelPeriodFilterWnd::GetSelectedKind() const
{
    const auto* node = m_tree->currentItem();
    // The roots carry pkAll too, so choosing Year or Special gives the same answer as no choice.
    return node && node->isSelected() ? static_cast<TPeriodKind>(node->data(0, KindRole).toInt()) : pkAll;
}

void TPanelPeriodFilterWnd::SelectKind(TPeriodKind kind)
{
    if (kind == pkAll)
        return;
    m_updating = true;
    QTreeWidgetItem* last = nullptr;
    // The walk goes from top to bottom, each parent before its children. With the years 2023 and
    // 2024, pkMonth ends on December 2024 and pkYear on 2024.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->data(0, KindRole).toInt() == kind)
            last = *it;
    }
    if (last)
        SelectNode(last);
    m_updating = false;
    // Notifies exactly once, also when the tree has no node of the kind and the selection stays.
    NotifyChange();
}

void TPanelPeriodFilterWnd::ResetYears()
{
    m_years = {Velmocommons::DecodeDate(Today()).year};
    BuildTree();
}

void TPanelPeriodFilterWnd::ClearTree()
{
    // Clearing the tree can change the selection, which must not be announced as the user's
    // choice.
    m_updating = true;
    m_treeBuilt = false;
    m_years.clear();
    m_tree->clear();
    // clear() has deleted the items, so the pointers must not outlive it.
    m_allNode = m_todayNode = m_yearNode = nullptr;
    m_updating = false;
}

void TPanelPeriodFilterWnd::SelectNode(QTreeWidgetItem* node)
{
    if (!node)
        return;
    m_tree->setCurrentItem(node);
    // GetValue and GetSelectedKind require the current node to be selected too, so both states are
    // set.
    node->setSelected(true);
    m_tree->scrollToItem(node);
}

void TPanelPeriodFilterWnd::SelectionChanged()
{
    if (!m_updating)
        NotifyChange();
}

} // namespace Listcontrols
