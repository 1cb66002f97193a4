#pragma once

#include "client/framework/frames/StaticOptions.h"

#include <QWidget>

#include <functional>

class QComboBox;

// A drop-down of fixed (value, text) choices that do not come from the server: document scopes,
// statuses, months. A subclass supplies the options in FillItems (calling AddItem) and ends its
// constructor with Rebuild(true), since a base constructor cannot reach the subclass's FillItems.
// The choice survives a rebuild by index, not by value. OnChange fires after the user picks an
// entry, never while rebuilding. The rules live in TStaticListChoice. GUI thread only.
namespace Velmocommons {

class TStaticDictionaryListFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TStaticDictionaryListFrame(QWidget* parent = nullptr);

    // 0 when nothing or the empty entry is chosen.
    virtual std::int32_t GetSelectedValue() const;
    virtual void SelectValue(std::int32_t value);
    virtual void SetEmptyText(const QString& text);
    // A change rebuilds the entries keeping the chosen index.
    virtual void SetShowEmpty(bool show);
    bool GetShowEmpty() const { return FChoice.ShowEmpty(); }
    virtual int GetDropDownCount() const;
    virtual void SetDropDownCount(int count);
    virtual void Rebuild(bool keepIndex);

    std::function<void(TStaticDictionaryListFrame& sender)> OnChange;
    QComboBox& CBDictionary() const { return *FCombo; }

protected:
    virtual void FillItems() = 0;
    virtual void AddItem(std::int32_t value, const QString& text);
    virtual void DoChange();

private:
    void ShowChoice();

    TStaticListChoice FChoice;
    bool FRebuilding = false;
    QComboBox* FCombo;
};

} // namespace Velmocommons
