/*
 * Lets the user pick a margin procedure from a private combo, translating positions to codes
 * through MarginProcedureChoices and reporting user picks through OnChange.
 */
#include "client/sales/frames/MarginProcedureFrame.h"

#include "client/framework/frames/choices/ChoiceCombo.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/sales/options/MarginProcedureChoices.h"

#include <QComboBox>

namespace Clientsales {

TMarginProcedureFrame::TMarginProcedureFrame(QWidget* parent)
    : QWidget(parent), FProcedures(Velmocommons::AddChoiceCombo(*this, "CBMargin", MarginProcedureItemCount))
{
    setObjectName(QStringLiteral("MarginProcedureFrame"));
    ApplyTexts();
    // Setting the index in SetProcedure or ApplyTexts does not emit activated, so an owner can
    // load values without being called back.
    connect(FProcedures, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
}

std::uint32_t TMarginProcedureFrame::GetProcedure() const
{
    return MarginProcedureOfItem(FProcedures->currentIndex());
}

void TMarginProcedureFrame::SetProcedure(std::uint32_t procedure)
{
    FProcedures->setCurrentIndex(MarginProcedureItem(procedure));
}

void TMarginProcedureFrame::ApplyTexts()
{
    Clientdocuments::FillComboFromList(*FProcedures, "MARGINPROCEDUREFRAME", "CBMargin");
    // Only a missing choice (-1) is replaced, so reading new texts does not override a valid
    // selection.
    if (FProcedures->currentIndex() < 0 && FProcedures->count() > 0)
        FProcedures->setCurrentIndex(0);
}

QWidget& TMarginProcedureFrame::Field() const
{
    return *FProcedures;
}

} // namespace Clientsales
