#pragma once

#include "client/listcontrols/filters/periods/MonthPeriods.h"
#include "client/listcontrols/filters/windows/FilterFrame.h"
#include "client/listcontrols/filters/windows/ListFilterBaseFrame.h"

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QToolButton;

// The month filter and the period filter: a drop-down of All and the months (the period filter: or
// quarters) that the column's dates or the host's range touch; the two values are the first and
// last day of the chosen one. TListPeriodFilterExWnd is the period filter that cannot be switched
// off. The rules live in TMonthPeriods. GUI thread only.
namespace Listcontrols {

class TListMonthFilterWnd : public TListFilterBaseFrame
{
    Q_OBJECT

public:
    explicit TListMonthFilterWnd(QWidget* parent = nullptr);

    // Today's date; the system clock unless a test sets another.
    std::function<TDateTime()> Today;

    bool IsActive() const override;
    void SetActive(bool active) override;
    unsigned GetValueCount() const override { return 2; }
    QString GetValue(unsigned index) const override;
    unsigned GetExcludedCount() const override { return 0; }
    QString GetExcludedValue(unsigned) const override { return {}; }
    void SetLocked(bool locked) override;
    QString GetDescription() const override;
    void SetDescription(const QString& text) override;
    void ReloadValues(const Datacore::TSelectResult& result, std::uint32_t column) override;
    // The entry of the day's month (or quarter); fires OnChange; a day without one changes nothing.
    void SelectValue(const QString& value) override;
    void ClearValue() override;

    virtual void FillValues(const std::vector<std::string>& dates);
    virtual void SetIncludeToday(bool include);
    virtual void SetIncludeAll(bool include);
    // Chooses today's period when offered; fires OnChange then when the filter is on.
    virtual void SelectCurrent();
    // Chooses the entry as the user would (the first is All when offered); fires OnChange when on.
    void SelectEntry(int index);
    virtual void ResetValues();

    TMonthPeriods& Periods() { return m_periods; }
    QComboBox* Combo() const { return m_combo; }
    QToolButton* CheckButton() const { return m_check; }

protected:
    TListMonthFilterWnd(bool withQuarters, QWidget* parent);
    // The buttons right of the drop-down (the period filter adds its own).
    void AddButton(QToolButton* button);
    void ShowEntries();
    void ShowSelection();

    TMonthPeriods m_periods;
    bool m_updating = false;

private:
    QString EntryCaption(const TPeriodEntry& entry) const;

    QLabel* m_description;
    QComboBox* m_combo;
    QToolButton* m_check;
};

class TListPeriodFilterWnd : public TListMonthFilterWnd
{
    Q_OBJECT

public:
    explicit TListPeriodFilterWnd(QWidget* parent = nullptr);

    // Fired after a switch between months and quarters; the host reloads its list.
    TNotify OnPeriodTypeChange;

    void SetLocked(bool locked) override;
    // 0 months, 1 quarters (lists store them as 1 and 2: PeriodTypeOfStored).
    void SetPeriodType(TPeriodType type);
    TPeriodType GetPeriodType() const { return m_periods.PeriodType(); }
    QToolButton* PeriodTypeButton() const { return m_periodType; }

private:
    void SwitchType(TPeriodType type);

    QToolButton* m_periodType;
};

// Always on: the switch is hidden and SetActive changes nothing.
class TListPeriodFilterExWnd : public TListPeriodFilterWnd
{
    Q_OBJECT

public:
    explicit TListPeriodFilterExWnd(QWidget* parent = nullptr);

    bool IsActive() const override { return true; }
    void SetActive(bool) override {}
};

using TListMonthFilterFrame = TFilterFrame<TListMonthFilterWnd>;
using TListPeriodFilterFrame = TFilterFrame<TListPeriodFilterWnd>;
using TListPeriodFilterExFrame = TFilterFrame<TListPeriodFilterExWnd>;

} // namespace Listcontrols
