/*
 * Wraps a combo box so that its entries are read and set as reminder kinds, with index and kind
 * translated by the reminder rules. The base constructor fills the list from the given text
 * section, and the Ex variant swaps in the filter's own translation by overriding GetType and
 * SetType.
 */
#include "client/accountingdocs/reminders/ReminderTypeFrame.h"

#include "client/accountingdocs/rules/ReminderRules.h"
#include "client/framework/frames/choices/ChoiceCombo.h"
#include "client/documents/frames/FrameTexts.h"

#include <QComboBox>

namespace Clientaccountingdocs {

TReminderTypeFrame::TReminderTypeFrame(QWidget* parent) : TReminderTypeFrame("REMINDERTYPEFRAME", parent)
{
}

// Only the section's pointer is kept, so the text must outlive the frame; both callers pass string
// literals.
TReminderTypeFrame::TReminderTypeFrame(const char* section, QWidget* parent)
    : QWidget(parent), FKinds(Velmocommons::AddChoiceCombo(*this, "CBReminderType", 8)), FSection(section)
{
    setObjectName(QStringLiteral("ReminderTypeFrame"));
    ApplyTexts();
    // Qt emits activated for the user's choice alone, not for setCurrentIndex, so SetType cannot
    // call back into the owner.
    connect(FKinds, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
}

std::uint32_t TReminderTypeFrame::GetType() const
{
    return ReminderKindAt(FKinds->currentIndex());
}

void TReminderTypeFrame::SetType(std::uint32_t kind)
{
    if (const std::optional<int> index = ReminderKindIndex(kind))
        FKinds->setCurrentIndex(*index);
}

void TReminderTypeFrame::ApplyTexts()
{
    Clientdocuments::FillComboFromList(*FKinds, FSection, "CBReminderType");
}

TReminderTypeFrameEx::TReminderTypeFrameEx(QWidget* parent) : TReminderTypeFrame("REMINDERTYPEFRAMEEX", parent)
{
    // Runs after the base constructor has filled the list, so the first entry exists to be
    // selected.
    FKinds->setCurrentIndex(0);
}

std::uint32_t TReminderTypeFrameEx::GetType() const
{
    return ReminderFilterKindAt(FKinds->currentIndex());
}

void TReminderTypeFrameEx::SetType(std::uint32_t kind)
{
    if (const std::optional<int> index = ReminderFilterKindIndex(kind))
        FKinds->setCurrentIndex(*index);
}

QWidget& TReminderTypeFrame::Field() const
{
    return *FKinds;
}

} // namespace Clientaccountingdocs
