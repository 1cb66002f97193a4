/*
 * Lets the user choose a reminder kind in a combo box, turning the chosen row into a kind number
 * and back through the rules in ReminderRules.h. The combo's texts therefore have to stand in the
 * order those rules count. The derived frame keeps the combo but reads its own text section and
 * the filter's index rules.
 */
#include "client/accountingdocs/vindicationframes/ReminderTypeFrame.h"

#include "client/accountingdocs/rules/ReminderRules.h"
#include "client/framework/frames/choices/ChoiceCombo.h"
#include "client/sales/frames/SalesTexts.h"

#include <QComboBox>

namespace Clientaccountingdocs {

TReminderTypeFrame::TReminderTypeFrame(QWidget* parent) : TReminderTypeFrame("REMINDERTYPEFRAME", parent)
{
}

TReminderTypeFrame::TReminderTypeFrame(const char* section, QWidget* parent)
    : QWidget(parent), CBReminderType(Velmocommons::AddChoiceCombo(*this, "CBReminderType", 8)), FSection(section)
{
    setObjectName(QStringLiteral("ReminderTypeFrame"));
    ApplyTexts();
    // activated comes from the user's choice alone, so SetType() does not call OnChange.
    connect(CBReminderType, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
}

std::uint32_t TReminderTypeFrame::GetType() const
{
    return ReminderKindAt(CBReminderType->currentIndex());
}

void TReminderTypeFrame::SetType(std::uint32_t kind)
{
    // A kind without a row leaves the present choice as it was.
    if (const std::optional<int> index = ReminderKindIndex(kind))
        CBReminderType->setCurrentIndex(*index);
}

void TReminderTypeFrame::ApplyTexts()
{
    Clientsales::FillComboFromList(*CBReminderType, FSection, "CBReminderType");
}

TReminderTypeFrameEx::TReminderTypeFrameEx(QWidget* parent) : TReminderTypeFrame("REMINDERTYPEFRAMEEX", parent)
{
    CBReminderType->setCurrentIndex(0);
}

std::uint32_t TReminderTypeFrameEx::GetType() const
{
    return ReminderFilterKindAt(CBReminderType->currentIndex());
}

void TReminderTypeFrameEx::SetType(std::uint32_t kind)
{
    if (const std::optional<int> index = ReminderFilterKindIndex(kind))
        CBReminderType->setCurrentIndex(*index);
}

} // namespace Clientaccountingdocs
