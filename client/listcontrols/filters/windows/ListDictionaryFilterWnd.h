#pragma once

#include "client/listcontrols/filters/windows/FilterFrame.h"
#include "client/listcontrols/filters/windows/ListFilterBaseFrame.h"

#include <cstdint>

class QGridLayout;
class QLabel;
class QToolButton;

namespace Clientcommons {
class TObjectStore;
} // namespace Clientcommons

namespace Velmocommons {
class TDictionaryComboFrm;
}

// The dictionary filter: one value picked in a dictionary combo filled from a server query (its id
// and text columns), with the on/off toggle. Its value is the chosen entry's id in decimal ("0"
// for none), or with ByText the entry's text. The offered entries come from the query, never from
// the list's result, so ReloadValues and ClearValue do nothing. The owner sets QueryId, IdColumn,
// TextColumn and ByText, then calls LoadDictionary, whose server errors propagate. The combo's
// rules live in TDictionaryRows. GUI thread only.
namespace Listcontrols {

class TListDictionaryFilterWnd : public TListFilterBaseFrame
{
    Q_OBJECT

public:
    explicit TListDictionaryFilterWnd(QWidget* parent = nullptr);

    bool IsActive() const override;
    void SetActive(bool active) override;
    unsigned GetValueCount() const override { return 1; }
    QString GetValue(unsigned index) const override;
    unsigned GetExcludedCount() const override { return 0; }
    QString GetExcludedValue(unsigned) const override { return {}; }
    void SetLocked(bool locked) override;
    QString GetDescription() const override;
    // An empty text hides the label, so the combo and the toggle move to the top.
    void SetDescription(const QString& text) override;
    void ReloadValues(const Datacore::TSelectResult&, std::uint32_t) override {}
    // With ByText the entry of that text, otherwise of that id; fires nothing.
    void SelectValue(const QString& value) override;
    void ClearValue() override {}

    virtual bool GetSorted() const;
    virtual void SetSorted(bool sorted);
    virtual int GetDropDownCount() const;
    virtual void SetDropDownCount(int count);
    // Reloads the entries from the query through the store and chooses the same id again.
    virtual void LoadDictionary(Clientcommons::TObjectStore& store);

    std::uint32_t QueryId = 0;
    std::int32_t IdColumn = 0;
    std::int32_t TextColumn = 0;
    bool ByText = false;

    Velmocommons::TDictionaryComboFrm& DictionaryComboFrame() const { return *m_combo; }
    QToolButton* CheckButton() const { return m_check; }

private:
    void ComboChanged();

    QLabel* m_description;
    Velmocommons::TDictionaryComboFrm* m_combo;
    QToolButton* m_check;
};

using TListDictionaryFilterFrame = TFilterFrame<TListDictionaryFilterWnd>;

} // namespace Listcontrols
