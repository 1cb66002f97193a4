/*
 * Wraps a drop-down whose entry positions are translated to and from discount type codes by the
 * DiscountRules functions, so callers deal in codes and never in positions.
 */
#include "client/sales/frames/DiscountTypeFrame.h"

#include "client/framework/frames/choices/ChoiceCombo.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/documents/options/DiscountRules.h"

#include <QComboBox>

namespace Clientsales {

TDiscountTypeFrame::TDiscountTypeFrame(QWidget* parent)
    : QWidget(parent), CBDiscountType(Velmocommons::AddChoiceCombo(*this, "CBDiscountType", 8))
{
    setObjectName(QStringLiteral("DiscountTypeFrame"));
    // The entries must be in place before SetDiscountType can work, since a combo cannot select an
    // index it does not hold.
    ApplyTexts();
}

std::uint32_t TDiscountTypeFrame::GetDiscountType() const
{
    return Clientdocuments::DiscountTypeOfEntry(CBDiscountType->currentIndex());
}

void TDiscountTypeFrame::SetDiscountType(std::uint32_t discountType)
{
    // A type without an entry yields an empty optional.
    if (const std::optional<int> entry = Clientdocuments::EntryOfDiscountType(discountType))
        CBDiscountType->setCurrentIndex(*entry);
}

void TDiscountTypeFrame::ApplyTexts()
{
    Clientdocuments::FillComboFromList(*CBDiscountType, "DISCOUNTTYPE", "CBDiscountType");
}

} // namespace Clientsales
