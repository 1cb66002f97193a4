/*
 * Computes what a correction item changes. GetCorrectionItem gathers the two sides,
 * GetCorrectionTerms asks the owning document for its terms, and the net, VAT and gross getters
 * each pick one field from the result of the shared calculation. Nothing is cached, so each call
 * reflects the sides as they are at that moment.
 */
#include "shared/datamodel/corrections/CrtRecordBase.h"

#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"

namespace Gxdataspace {

using Velmocommons::Currency;

TCrtDocument* TCrtRecordBase::GetCrtDocument() const
{
    return dynamic_cast<TCrtDocument*>(GetDocument());
}

TCorrectionTerms TCrtRecordBase::GetCorrectionTerms() const
{
    const TCrtDocument* document = GetCrtDocument();
    return document == nullptr ? TCorrectionTerms() : document->GetCorrectionTerms();
}

TCorrectionItem TCrtRecordBase::GetCorrectionItem() const
{
    TCorrectionItem item;
    if (m_before != nullptr)
        item.before = m_before->GetSide();
    if (m_after != nullptr)
        item.after = m_after->GetSide();
    return item;
}

TProductQuantity* TCrtRecordBase::GetQuantityDifference() const
{
    // Without both sides nothing is computed and the pointer is returned as it is, which is null
    // for a light item.
    if (m_quantityDifference == nullptr || m_before == nullptr || m_after == nullptr)
        return m_quantityDifference;
    const TProductQuantity& before = *m_before->GetQuantityObject();
    const TProductQuantity& after = *m_after->GetQuantityObject();
    // Although the method is const, it writes into the one difference object of the item, so a
    // later call overwrites what an earlier caller holds. Before 10 and after 7 give -3.
    m_quantityDifference->Prop<"value">().SetValue(after.Prop<"value">().GetValue() -
                                                   before.Prop<"value">().GetValue());
    m_quantityDifference->Prop<"is_decimal">().SetValue(after.Prop<"is_decimal">().GetValue() &&
                                                        before.Prop<"is_decimal">().GetValue());
    return m_quantityDifference;
}

TLineAmounts TCrtRecordBase::Differences() const
{
    return ItemDifference(GetCorrectionItem(), GetCorrectionTerms());
}

TLineAmounts TCrtRecordBase::ConvertedDifferences() const
{
    return ConvertedItemDifference(GetCorrectionItem(), GetCorrectionTerms());
}

Currency TCrtRecordBase::GetNetDifference() const
{
    return Differences().net;
}

Currency TCrtRecordBase::GetVatDifference() const
{
    return Differences().vat;
}

Currency TCrtRecordBase::GetGrossDifference() const
{
    return Differences().gross;
}

Currency TCrtRecordBase::GetConvertedNetDifference() const
{
    return ConvertedDifferences().net;
}

Currency TCrtRecordBase::GetConvertedGrossDifference() const
{
    return ConvertedDifferences().gross;
}

Currency TCrtRecordBase::GetConvertedVatDifference() const
{
    return ConvertedDifferences().vat;
}

bool TCrtRecordBase::IsVatRateChanged() const
{
    const TCorrectionItem item = GetCorrectionItem();
    // The rates are compared exactly, with no tolerance. A light item has two default sides and so
    // reports no change.
    return item.before.rate != item.after.rate;
}

void TCrtRecordBase::SetCalcBy(unsigned calcBy)
{
    if (m_after == nullptr || m_after->GetProduct() == nullptr)
        return;
    // The order matters: the price mode decides which price depends on the other, that price is
    // then derived, and only then can the after side's amounts be recomputed from the product. The
    // before side stays as it was.
    m_after->GetProduct()->Prop<"calc_by">().SetValue(calcBy);
    m_after->GetProduct()->RecalculateDependentPrice();
    m_after->Recalculate();
}

} // namespace Gxdataspace
