#pragma once

#include "client/listcontrols/filters/periods/PeriodMath.h"
#include "client/listcontrols/filters/windows/FilterFrame.h"
#include "client/listcontrols/filters/windows/ListFilterBaseFrame.h"

#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// The period tree of the side panel: All; Year with one node per offered year holding its months
// and quarters; Special with ten periods relative to today. A date-range filter whose two values are
// the first and last day of the chosen node; the roots Year and Special give All's. GUI thread only.
namespace Listcontrols {

class TPanelPeriodFilterWnd : public TListFilterBaseFrame
{
    Q_OBJECT

public:
    explicit TPanelPeriodFilterWnd(QWidget* parent = nullptr);

    // Today's date; the system clock unless a test sets another.
    std::function<TDateTime()> Today;
    // True: the years come from the column's dates; false: from RangeFrom to RangeTo.
    bool FromColumn = true;
    TDateTime RangeFrom = 0;
    TDateTime RangeTo = 0;

    bool IsActive() const override;
    // On chooses Today, off chooses All; fires nothing.
    void SetActive(bool active) override;
    unsigned GetValueCount() const override { return 2; }
    QString GetValue(unsigned index) const override;
    unsigned GetExcludedCount() const override { return 0; }
    QString GetExcludedValue(unsigned) const override { return {}; }
    void SetLocked(bool) override {}
    QString GetDescription() const override { return {}; }
    void SetDescription(const QString&) override {}
    void ReloadValues(const Datacore::TSelectResult& result, std::uint32_t column) override;
    void SelectValue(const QString&) override {}
    void ClearValue() override {}

    QTreeWidgetItem* AddYearNode(QTreeWidgetItem* parent, int year);
    void BuildTree();
    // pkAll without a choice.
    TPeriodKind GetSelectedKind() const;
    // Chooses the last node of the kind (kind 0 does nothing) and fires OnChange.
    void SelectKind(TPeriodKind kind);
    void ResetYears();
    void ClearTree();

    const std::vector<int>& Years() const { return m_years; }
    QTreeWidget* Tree() const { return m_tree; }

private:
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& text, TPeriodKind kind,
                             const TPeriodRange& range);
    void SelectNode(QTreeWidgetItem* node);
    void SelectionChanged();

    QTreeWidget* m_tree;
    QTreeWidgetItem* m_allNode = nullptr;
    QTreeWidgetItem* m_todayNode = nullptr;
    QTreeWidgetItem* m_yearNode = nullptr;
    bool m_treeBuilt = false;
    bool m_updating = false;
    std::vector<int> m_years;
};

using TPanelPeriodFilterFrame = TFilterFrame<TPanelPeriodFilterWnd>;

} // namespace Listcontrols
