/*
 * Lists the enumeration items of FValue in a combo box, where each entry carries the address of
 * its item as data and the empty entry carries null. FillItems builds the entries from the flags
 * as they are at that moment, so a changed flag shows after the next FillItems. SelectValue and
 * GetValue then work through the stored addresses and not through the captions.
 */
#include "client/framework/xml/XsdEnumarationComboFrame.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/xml/XsdTreeTexts.h"
#include "shared/xmlschema/values/XsdEnumeratedItem.h"
#include "shared/xmlschema/values/XsdValue.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace Velmocommons {

namespace {

// The item an entry shows; null for the empty item.
const Xsd::TXsdEnumeratedItem* ItemAt(const QComboBox& combo, int index)
{
    // The data must be read as const void*, the same type FillItems stores; another pointer type
    // would give null.
    return static_cast<const Xsd::TXsdEnumeratedItem*>(combo.itemData(index).value<const void*>());
}

} // namespace

TXsdEnumarationComboFrame::TXsdEnumarationComboFrame(QWidget* parent)
    : QWidget(parent)
    , FCombo(new QComboBox(this))
{
    setObjectName(QStringLiteral("XsdEnumarationComboFrame"));
    FCombo->setObjectName(QStringLiteral("CBDictionary"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FCombo);
    setFocusProxy(FCombo);
    // Qt emits activated when the user picks an entry, not on setCurrentIndex, so FillItems and
    // SelectValue do not reach FOnChange.
    connect(FCombo, &QComboBox::activated, this, [this] {
        if (FFilling)
            return;
        SyncEnabled();
        if (FOnChange)
            FOnChange(*this);
    });
}

void TXsdEnumarationComboFrame::FillItems()
{
    FFilling = true;
    struct TEnd
    {
        bool& Filling;
        // Clears the flag on each way out, also when building a caption throws.
        ~TEnd() { Filling = false; }
    } end{FFilling};
    FCombo->clear();
    if (FEmptyItem)
        FCombo->addItem(ToQString(FEmptyItemText), QVariant::fromValue<const void*>(nullptr));
    if (FValue != nullptr) {
        const Xsd::TXsdValue& value = *FValue;
        for (int i = 0; i < value.EnumCount(); ++i) {
            const Xsd::TXsdEnumeratedItem& item = *value.EnumItem(i);
            const std::string caption =
                XsdEnumerationCaption(value.FormatValue(item.Value), item.Label, FShowValue, FShowLabel);
            // Just the address is kept, so FValue and its items must outlive the entries or be
            // followed by a new FillItems.
            FCombo->addItem(ToQString(caption), QVariant::fromValue<const void*>(&item));
        }
    }
    // A refill drops the earlier choice and starts at the first entry, which is why SelectValue
    // comes after FillItems.
    if (FCombo->count() > 0)
        FCombo->setCurrentIndex(0);
}

void TXsdEnumarationComboFrame::SelectValue(const TMultiVar& value)
{
    for (int i = 0; i < FCombo->count(); ++i) {
        // The empty entry has no item and is passed over here; it is reached by the fallback
        // below.
        if (const Xsd::TXsdEnumeratedItem* item = ItemAt(*FCombo, i); item != nullptr && item->Value == value) {
            FCombo->setCurrentIndex(i);
            SyncEnabled();
            return;
        }
    }
    // No item matches: index 0 with an empty item, otherwise -1, for which GetValue returns an
    // empty text.
    FCombo->setCurrentIndex(FEmptyItem && FCombo->count() > 0 ? 0 : -1);
}

TMultiVar TXsdEnumarationComboFrame::GetValue() const
{
    const int index = FCombo->currentIndex();
    const Xsd::TXsdEnumeratedItem* item = index >= 0 ? ItemAt(*FCombo, index) : nullptr;
    return item != nullptr ? item->Value : TMultiVar(std::string());
}

int TXsdEnumarationComboFrame::GetItemCount() const
{
    return FCombo->count();
}

void TXsdEnumarationComboFrame::SyncEnabled()
{
    FCombo->setEnabled(isEnabled());
}

void TXsdEnumarationComboFrame::SetEnabled(bool enabled)
{
    setEnabled(enabled);
    SyncEnabled();
}

void TXsdEnumarationComboFrame::SetSorted(bool sorted)
{
    FCombo->setInsertPolicy(sorted ? QComboBox::InsertAlphabetically : QComboBox::InsertAtBottom);
    if (sorted)
        FCombo->model()->sort(0);
}

bool TXsdEnumarationComboFrame::GetSorted() const
{
    // The combo's insert policy doubles as the record of the flag; there is no field for it.
    return FCombo->insertPolicy() == QComboBox::InsertAlphabetically;
}

int TXsdEnumarationComboFrame::GetDropDownCount() const
{
    return FCombo->maxVisibleItems();
}

void TXsdEnumarationComboFrame::SetDropDownCount(int count)
{
    FCombo->setMaxVisibleItems(count);
}

void TXsdEnumarationComboFrame::SetEmptyItemText(const std::string& text)
{
    FEmptyItemText = text;
    for (int i = 0; i < FCombo->count(); ++i) {
        if (ItemAt(*FCombo, i) == nullptr) {
            FCombo->setItemText(i, ToQString(text));
            return;
        }
    }
}

} // namespace Velmocommons
