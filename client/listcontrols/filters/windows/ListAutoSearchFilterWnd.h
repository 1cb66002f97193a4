#pragma once

#include "client/listcontrols/filters/windows/FilterFrame.h"
#include "client/listcontrols/filters/windows/ListFilterBaseFrame.h"

class QLabel;
class QLineEdit;

// The incremental search of pick windows: every keystroke re-filters the list to the rows whose
// cell contains what has been typed; an empty box shows every row. The typed text outlives reloads.
// GUI thread only.
namespace Listcontrols {

class TListAutoSearchFilterWnd : public TListFilterBaseFrame
{
    Q_OBJECT

public:
    explicit TListAutoSearchFilterWnd(QWidget* parent = nullptr);

    bool IsActive() const override { return m_active && !m_lowerValue.isEmpty(); }
    void SetActive(bool active) override { m_active = active; }
    unsigned GetValueCount() const override { return 1; }
    QString GetValue(unsigned index) const override;
    unsigned GetExcludedCount() const override { return 0; }
    QString GetExcludedValue(unsigned) const override { return {}; }
    void SetLocked(bool locked) override;
    QString GetDescription() const override;
    void SetDescription(const QString& text) override;
    void ReloadValues(const Datacore::TSelectResult&, std::uint32_t) override {}
    void SelectValue(const QString& value) override;
    void ClearValue() override {}

    // The edit box starts 10 pixels at 96 dpi (scaled by the screen) right of the label.
    void Layout();
    QLineEdit* ValueEdit() const { return m_value; }
    QLabel* DescriptionLabel() const { return m_description; }

    // The label and a box that shows what a user types into a filter (at least FieldLetters
    // characters), so that a panel of filters never squeezes the box to a sliver.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int FieldLetters = 12;

    void ValueEdited(const QString& text);
    int Gap() const;
    QSize WithLabel(int fieldWidth) const;

    bool m_active = true;
    bool m_updating = false;
    QString m_lowerValue;
    QLabel* m_description;
    QLineEdit* m_value;
};

using TListAutoSearchFilterFrame = TFilterFrame<TListAutoSearchFilterWnd>;

} // namespace Listcontrols
