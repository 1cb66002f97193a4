/*
 * Shows a TStaticListChoice in a combo box and keeps the two in step. Rebuild and SelectValue
 * change FChoice first, then ShowChoice copies entries and index to the combo. A user's pick
 * travels the other way, from the combo through Choose to DoChange and the owner's OnChange. There
 * is nothing to select until Rebuild has run FillItems.
 */
#include "client/framework/frames/StaticDictionaryListFrame.h"

#include "client/framework/frames/ChoiceCombo.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace Velmocommons {

TStaticDictionaryListFrame::TStaticDictionaryListFrame(QWidget* parent)
    : QWidget(parent), FCombo(AddChoiceCombo(*this, "CBDictionary", 8))
{
    // The activated signal comes only from the user, even when the same entry is picked again, so
    // SelectValue never leads to OnChange.
    connect(FCombo, &QComboBox::activated, this, [this](int entry) {
        FChoice.Choose(entry);
        DoChange();
    });
}

std::int32_t TStaticDictionaryListFrame::GetSelectedValue() const
{
    return FChoice.SelectedValue();
}

void TStaticDictionaryListFrame::SelectValue(std::int32_t value)
{
    FChoice.SelectValue(value);
    ShowChoice();
}

void TStaticDictionaryListFrame::SetEmptyText(const QString& text)
{
    FChoice.SetEmptyText(text);
    // FChoice keeps the text for later rebuilds; an empty entry already on show is relabelled in
    // place. There is at most one, so the search stops there.
    for (int entry = 0; entry < FChoice.EntryCount(); ++entry) {
        if (FChoice.IsEmptyEntry(entry)) {
            FCombo->setItemText(entry, text);
            break;
        }
    }
}

void TStaticDictionaryListFrame::SetShowEmpty(bool show)
{
    if (show == FChoice.ShowEmpty())
        return;
    FChoice.SetShowEmpty(show);
    // The index is kept, not the option: with entry 1 chosen, adding the empty entry in front
    // makes entry 1 the former entry 0.
    Rebuild(true);
}

int TStaticDictionaryListFrame::GetDropDownCount() const
{
    return FCombo->maxVisibleItems();
}

void TStaticDictionaryListFrame::SetDropDownCount(int count)
{
    FCombo->setMaxVisibleItems(count);
}

void TStaticDictionaryListFrame::Rebuild(bool keepIndex)
{
    FRebuilding = true;
    // Lowers the flag on every way out, an exception from FillItems included; left raised, it
    // would silence OnChange for good.
    struct TReset
    {
        bool& flag;
        ~TReset() { flag = false; }
    } reset{FRebuilding};
    FChoice.Rebuild(keepIndex, [this] { FillItems(); });
    ShowChoice();
}

void TStaticDictionaryListFrame::AddItem(std::int32_t value, const QString& text)
{
    FChoice.AddItem(value, text);
}

void TStaticDictionaryListFrame::DoChange()
{
    if (OnChange && !FRebuilding)
        OnChange(*this);
}

void TStaticDictionaryListFrame::ShowChoice()
{
    // Refilling the combo and setting its index would otherwise emit currentIndexChanged to
    // whoever listens on CBDictionary.
    const QSignalBlocker blocker(FCombo);
    if (FCombo->count() != FChoice.EntryCount()) {
        FCombo->clear();
        for (int entry = 0; entry < FChoice.EntryCount(); ++entry)
            FCombo->addItem(FChoice.EntryText(entry));
    } else {
        for (int entry = 0; entry < FChoice.EntryCount(); ++entry)
            FCombo->setItemText(entry, FChoice.EntryText(entry));
    }
    // Comes last, because clearing and adding items move the combo's index on their own; -1 shows
    // no choice.
    FCombo->setCurrentIndex(FChoice.Chosen());
}

} // namespace Velmocommons
