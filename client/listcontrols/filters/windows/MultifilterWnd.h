#pragma once

#include "client/listcontrols/filters/rules/MultifilterDict.h"
#include "client/listcontrols/filters/windows/FilterFrame.h"
#include "client/listcontrols/filters/windows/ListFilterBaseFrame.h"

#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

// The multi-value filters: the user ticks, in the shared picker, the column values whose rows stay.
// The row test works on the shorter of the accepted and excluded lists (ExclusionTest). The panel
// filter shows its choice and an on/off toggle; the header filter is a small button that the list
// places in a column header, on exactly when it excludes something. GUI thread only.
namespace Listcontrols {

// What both windows share: the values in a TMultifilterDict and the picker.
class TMultifilterWndBase : public TListFilterBaseFrame
{
    Q_OBJECT

public:
    explicit TMultifilterWndBase(QWidget* parent = nullptr);

    unsigned GetValueCount() const override { return Dict().GetAcceptedCount(); }
    QString GetValue(unsigned index) const override { return Dict().GetAccepted(index); }
    unsigned GetExcludedCount() const override { return Dict().GetExcludedCount(); }
    QString GetExcludedValue(unsigned index) const override { return Dict().GetExcluded(index); }
    // The values wait in the result until they are asked for while ValuesMayWait holds.
    void ReloadValues(const Datacore::TSelectResult& result, std::uint32_t column) override;
    void SelectValue(const QString& value) override;
    void ClearValue() override;

    virtual void SetValues(const QStringList& values);
    const TMultifilterDict& Dict() const;

protected:
    // New values of the first fill are ticked (header) or not (panel).
    virtual bool TickedWhenNew() const = 0;
    // Whether a reload may leave the values in the result: only where collecting them later gives
    // the same choice (every value ticked) and shows nothing until the filter is opened.
    virtual bool ValuesMayWait() const { return false; }
    // Shows the choice after the values changed.
    virtual void ShowChoice() = 0;
    // Runs the picker under the button; on OK the choice is shown and announced.
    void Pick(QWidget& button);
    // Takes the values a reload left in the result into the dict.
    void CollectWaitingValues() const;

    // Filled lazily from m_waiting by the const readers.
    mutable TMultifilterDict m_dict;

private:
    struct TValueSource
    {
        const Datacore::TSelectResult* result = nullptr;
        std::uint32_t column = 0;
    };

    // The values into the dict, the choice carried over (TMultifilterDict::SetValues).
    void TakeValues(const QStringList& values) const;

    // The result of the last reload while its values wait; it outlives them, as the next load
    // reloads first.
    mutable std::optional<TValueSource> m_waiting;
};

class TListMultifilterWnd : public TMultifilterWndBase
{
    Q_OBJECT

public:
    explicit TListMultifilterWnd(QWidget* parent = nullptr);

    bool IsActive() const override;
    void SetActive(bool active) override;
    void SetLocked(bool locked) override;
    QString GetDescription() const override;
    void SetDescription(const QString& text) override;

    // The caption of the first ticked value and " ...", or nothing.
    QString Summary() const;
    QLineEdit* ValuesEdit() const { return m_values; }
    QToolButton* SelectButton() const { return m_select; }
    QToolButton* CheckButton() const { return m_check; }

protected:
    bool TickedWhenNew() const override { return false; }
    void ShowChoice() override;

private:
    QLabel* m_description;
    QLineEdit* m_values;
    QToolButton* m_select;
    QToolButton* m_check;
};

class TListHeaderMultifilterWnd : public TMultifilterWndBase
{
    Q_OBJECT

public:
    explicit TListHeaderMultifilterWnd(QWidget* parent = nullptr);

    // Waiting values leave everything ticked: the dict as it is tells.
    bool IsActive() const override { return m_dict.GetExcludedCount() != 0; }
    void SetActive(bool) override {}
    void SetLocked(bool) override {}
    QString GetDescription() const override { return m_descriptionText; }
    void SetDescription(const QString& text) override { m_descriptionText = text; }

    // A saved choice (FilterStateXml.h): rows values were known, the listed ones accepted or not.
    void RestoreState(const QStringList& values, int rows, bool positive);
    QToolButton* Button() const { return m_button; }

protected:
    bool TickedWhenNew() const override { return true; }
    // A large list's values were a fifth of its opening; an untouched header filter collects them
    // when it is opened.
    bool ValuesMayWait() const override { return !IsActive(); }
    void ShowChoice() override;

private:
    QToolButton* m_button;
    QString m_descriptionText;
};

using TListMultifilterFrame = TFilterFrame<TListMultifilterWnd>;

} // namespace Listcontrols
