#pragma once

#include "client/framework/frames/choices/StaticOptions.h"

#include <QWidget>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

// A check list of fixed (bit value, text, description) options whose checked values add up to one
// 64-bit number: procedure codes, product groups. A subclass sets TwoColumns, the captions and the
// header switch, then calls FillItems itself (AddOption per option). With MultiSelect off, checking
// a row unchecks the others. OnChange fires after the user changed a check box, never for
// SetValue or a rebuild. The rules live in TStaticCheckChoice. GUI thread only.
namespace Velmocommons {

class TStaticCheckboxDictionaryFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TStaticCheckboxDictionaryFrame(QWidget* parent = nullptr);

    virtual std::uint64_t GetValue() const;
    virtual void SetValue(std::uint64_t mask);
    // Creates the columns for TwoColumns when they differ from the present ones, dropping the rows.
    virtual void SetupColumns();
    virtual bool GetShowColumnHeaders() const;
    virtual void SetShowColumnHeaders(bool show);
    virtual void Clear();
    virtual void AddOption(std::uint64_t value, const QString& text, const QString& description);
    virtual int GetCheckedCount() const;
    virtual void Rebuild(bool keepValue);
    void SetMultiSelect(bool multi) { FChoice.MultiSelect = multi; }
    bool GetMultiSelect() const { return FChoice.MultiSelect; }

    std::function<void(TStaticCheckboxDictionaryFrame& sender)> OnChange;
    QString FirstColumnCaption;
    QString SecondColumnCaption;
    bool TwoColumns = false;

    QTreeWidget& ListView() const { return *FList; }

protected:
    virtual void FillItems() = 0;
    void resizeEvent(QResizeEvent* event) override;
    // A list on a tab shown for the first time gets its size only now.
    void showEvent(QShowEvent* event) override;

private:
    void ItemChanged(QTreeWidgetItem* item, int column);
    void ShowChecks();
    void FitColumns();

    TStaticCheckChoice FChoice;
    bool FUpdating = false;
    QTreeWidget* FList;
};

} // namespace Velmocommons
