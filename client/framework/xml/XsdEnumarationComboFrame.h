#pragma once

#include "shared/foundation/values/Multivar.h"

#include <QWidget>

#include <functional>
#include <string>

class QComboBox;

namespace Xsd {
class TXsdValue;
}

// A drop-down list of the enumeration items of one schema value, from which forms choose a code:
// the owner sets FValue and the flags, calls FillItems and then SelectValue with the current
// value, and reads the choice with GetValue. FOnChange fires for the user's choice only. GUI
// thread only.
namespace Velmocommons {

class TXsdEnumarationComboFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TXsdEnumarationComboFrame(QWidget* parent = nullptr);

    // The first item whose value equals value; the empty item (when there is one) for none.
    virtual void SelectValue(const TMultiVar& value);
    // An empty text for no selection and for the empty item.
    virtual TMultiVar GetValue() const;
    virtual int GetItemCount() const;
    virtual void SyncEnabled();
    virtual void SetSorted(bool sorted);
    virtual bool GetSorted() const;
    virtual int GetDropDownCount() const;
    virtual void SetDropDownCount(int count);
    virtual void SetEmptyItemText(const std::string& text);
    virtual void FillItems();
    void SetEnabled(bool enabled);

    QComboBox& CBDictionary() const { return *FCombo; }

    Xsd::TXsdValue* FValue = nullptr;
    std::function<void(TXsdEnumarationComboFrame& sender)> FOnChange;
    bool FShowLabel = false;
    bool FShowValue = true;
    bool FEmptyItem = false;
    std::string FEmptyItemText;

private:
    QComboBox* FCombo;
    bool FFilling = false;
};

} // namespace Velmocommons
