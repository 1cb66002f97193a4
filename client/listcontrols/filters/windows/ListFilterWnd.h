#pragma once

#include "client/listcontrols/filters/rules/ValueChoice.h"
#include "client/listcontrols/filters/windows/FilterFrame.h"
#include "client/listcontrols/filters/windows/ListFilterBaseFrame.h"

class QComboBox;
class QLabel;
class QToolButton;

// The value filter: a drop-down of the column's values and the on/off toggle; in text-entry mode the
// user types a phrase and the rows whose cell contains it stay (re-filtered on every keystroke).
// The rules live in TValueChoice. GUI thread only.
namespace Listcontrols {

class TListFilterWnd : public TListFilterBaseFrame
{
    Q_OBJECT

public:
    explicit TListFilterWnd(QWidget* parent = nullptr);

    bool IsActive() const override;
    void SetActive(bool active) override;
    unsigned GetValueCount() const override { return 1; }
    QString GetValue(unsigned index) const override;
    unsigned GetExcludedCount() const override { return 0; }
    QString GetExcludedValue(unsigned) const override { return {}; }
    void SetLocked(bool locked) override;
    QString GetDescription() const override;
    void SetDescription(const QString& text) override;
    void ReloadValues(const Datacore::TSelectResult& result, std::uint32_t column) override;
    void SelectValue(const QString& value) override;
    void ClearValue() override;

    virtual void SetValues(const QStringList& values);
    virtual void SetTextEntry(bool on);
    bool IsTextEntry() const { return m_choice.IsTextEntry(); }

    QComboBox* Combo() const { return m_combo; }
    QToolButton* CheckButton() const { return m_check; }

protected:
    // Enter turns the filter on with its value, or off when a typed phrase is blank.
    void ApplyTyped() override;

private:
    // Puts the choice into the combo without its change notifications.
    void ShowChoice();
    void ComboActivated(int index);
    void ComboTextEdited(const QString& text);

    TValueChoice m_choice;
    bool m_updating = false;
    QLabel* m_description;
    QComboBox* m_combo;
    QToolButton* m_check;
};

using TListFilterFrame = TFilterFrame<TListFilterWnd>;

} // namespace Listcontrols
