#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace Datacore {
class TSelectResult;
}

// What every column filter offers its host, without widgets: whether it takes part, its accepted
// and excluded values (UTF-16; dates as "yyyy-mm-dd"), how its values meet the cells, and the
// operations the host calls after each load and from the list window. The windows derive from it
// (with QWidget); the rules are tested over it. GUI thread only; nothing here reports errors.
namespace Listcontrols {

class TListFilter;

class TListFilterBase
{
public:
    using TNotify = std::function<void(TListFilterBase& sender)>;
    using TAdjust = std::function<void(TListFilterBase& sender, QString& value)>;

    virtual ~TListFilterBase() = default;

    // Fired when the user changes the choice or switches the filter; empty fires nothing.
    TNotify OnChange;
    bool Locked = false;
    // A text value is looked for in the cell by MatchMode instead of compared whole.
    bool MatchText = false;
    // With ClosedList: the row test may use the excluded values when they are fewer.
    bool ExclusionTest = false;
    // The values can only be picked from a list (a typed phrase clears it).
    bool ClosedList = true;
    // 0 contains, 1 starts with, 2 ends with, 3 one line equals (see FilterText.h).
    std::int32_t MatchMode = 0;
    // Non-zero: the values are lower-case already.
    std::int32_t ValueLowerCase = 0;
    // The record that registered the filter; null until then; not owned.
    TListFilter* ColumnFilter = nullptr;
    // Lets the owner rewrite a value before the row test sees it.
    TAdjust OnAdjustValue;

    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual unsigned GetValueCount() const = 0;
    // 0 <= index < GetValueCount().
    virtual QString GetValue(unsigned index) const = 0;
    virtual unsigned GetExcludedCount() const = 0;
    virtual QString GetExcludedValue(unsigned index) const = 0;
    // The distinct texts of the column (see ColumnValues.h); empty without ColumnFilter.
    virtual void CollectColumnValues(const Datacore::TSelectResult& result, std::uint32_t column,
                                     QStringList& list) const;
    virtual void SetLocked(bool locked) = 0;
    virtual QString GetDescription() const = 0;
    virtual void SetDescription(const QString& text) = 0;
    virtual void AdjustValue(QString& value) const;
    virtual void ReloadValues(const Datacore::TSelectResult& result, std::uint32_t column) = 0;
    virtual void SelectValue(const QString& value) = 0;
    virtual void ClearValue() = 0;

protected:
    // Fires OnChange when it is assigned.
    void NotifyChange();
};

} // namespace Listcontrols
