#include "client/sales/frames/MarginProcedureFrame.h"

#include "client/framework/frames/choices/ChoiceCombo.h"
#include "client/sales/frames/SalesTexts.h"
#include "client/sales/options/MarginProcedureChoices.h"

#include <QComboBox>

namespace Clientsales {

TMarginProcedureFrame::TMarginProcedureFrame(QWidget* parent)
    : QWidget(parent), CBMargin(Velmocommons::AddChoiceCombo(*this, "CBMargin", MarginProcedureItemCount))
{
    setObjectName(QStringLiteral("MarginProcedureFrame"));
    ApplyTexts();
    connect(CBMargin, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
}

std::uint32_t TMarginProcedureFrame::GetProcedure() const
{
    return MarginProcedureOfItem(CBMargin->currentIndex());
}

void TMarginProcedureFrame::SetProcedure(std::uint32_t procedure)
{
    CBMargin->setCurrentIndex(MarginProcedureItem(procedure));
}

void TMarginProcedureFrame::ApplyTexts()
{
    FillComboFromList(*CBMargin, "MARGINPROCEDUREFRAME", "CBMargin");
    if (CBMargin->currentIndex() < 0 && CBMargin->count() > 0)
        CBMargin->setCurrentIndex(0);
}

} // namespace Clientsales
